// Where the screen routines may store on a machine, taken from the machine itself: the cells of
// the active page, rows x columns as configured, and never past the 32 KiB text window.
#pragma once

#include <gtest/gtest.h>

#include <stdint.h>

#include <algorithm>

#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::testing_support {

constexpr uint32_t lastCellOfTextWindow = bios::textWindowLastCell;

// The BIOS keeps rows - 1 in a byte: 256 rows leave no rows there, and the end of such a screen
// wraps to the end of the window.
inline uint16_t lastWritableCell(const vpc::VirtualPC& pc) {
    const vpc::Config& c = pc.config();
    const uint32_t pageStart = pc.wordAt(bios::dataSegment, bios::pageOffset);
    const uint32_t rows = c.rows % 256u;
    const uint32_t last = rows == 0 ? lastCellOfTextWindow : pageStart + 2u * rows * c.columns - 2u;
    return static_cast<uint16_t>(std::min(last, lastCellOfTextWindow));
}

// Every store of the access log lies in the text segment, at or below the last writable cell,
// and none strays; interrupts are enabled again.
inline void expectStoresOnTheScreen(const vpc::VirtualPC& pc) {
    EXPECT_TRUE(pc.strayStores().empty());
    EXPECT_TRUE(pc.interruptsEnabled());
    const uint16_t last = lastWritableCell(pc);
    for (const vpc::AccessRecord& r : pc.log()) {
        if (r.kind == vpc::Access::writeWord || r.kind == vpc::Access::writeByte) {
            ASSERT_EQ(r.segment, pc.textSegment());
            ASSERT_LE(r.offset, last);
        }
    }
}

}  // namespace pcscreen::testing_support
