// What the library first finds on a machine, before any script runs.
#pragma once

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::cli {

// What the library's first look at a machine set up from config finds: its rows and columns,
// and whether it counts the adapter as EGA-class, the only kind whose BIOS rows byte it reads.
// Builds a machine of its own, so no other VirtualPC may be alive; VideoState is left as it was.
struct FirstReading {
    unsigned rows = 0;
    unsigned columns = 0;
    bool readsRowsByte = false;
};
FirstReading firstReading(const vpc::Config& config);

}  // namespace pcscreen::cli
