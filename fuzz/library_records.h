// Every static record of the library back at its initial values, as a fresh process has them,
// except that the abort key is off: it would end the fuzzer's process.
#pragma once

#include "core/binding/static_records.h"

namespace pcscreen::fuzz {

inline void resetLibraryRecords() {
    resetStaticRecords();
    keyDriverState.abortKey = 0;
}

}  // namespace pcscreen::fuzz
