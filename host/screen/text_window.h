// The most of a screen that text video memory can show: its 32 KiB window holds 16384 cells,
// whatever size the BIOS data describe.
#pragma once

#include <stdint.h>

#include <algorithm>

namespace pcscreen::screen {

constexpr uint32_t textWindowCells = 0x4000;

struct ScreenSize {
    uint32_t rows = 0;
    uint32_t columns = 0;

    bool operator==(const ScreenSize&) const = default;
};

// The size cut to what the window holds: at most 16384 columns, then as many whole rows of them
// as fit.
inline ScreenSize shownSize(ScreenSize described) {
    if (static_cast<uint64_t>(described.rows) * described.columns <= textWindowCells) {
        return described;
    }
    const uint32_t columns = std::min(described.columns, textWindowCells);
    const uint32_t rows = std::min(described.rows, textWindowCells / columns);
    return {rows, columns};
}

}  // namespace pcscreen::screen
