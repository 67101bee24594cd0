// The library's static records as the player reports them: where each lies and its size, in
// the order of RecordIndex. A record that has not landed in the build is absent (null).
#pragma once

#include <stdint.h>

namespace pcscreen::dos {

struct RecordImage {
    const void* data;
    uint16_t size;
};

extern const RecordImage staticRecords[];
extern const uint8_t staticRecordCount;

}  // namespace pcscreen::dos
