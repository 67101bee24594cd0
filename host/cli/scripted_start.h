// The clock that a run typing key steps starts with, on the virtual PC and under DOSBox alike:
// 09:00:00.
#pragma once

#include <stdint.h>

namespace pcscreen::cli {

constexpr int32_t scriptedStartSeconds = 9 * 3600;
// As BIOS ticks, 1193182 / 65536 a second.
constexpr auto scriptedStartTicks =
    static_cast<uint32_t>(uint64_t{scriptedStartSeconds} * 1193182u / 65536u);

}  // namespace pcscreen::cli
