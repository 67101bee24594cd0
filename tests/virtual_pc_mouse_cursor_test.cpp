// The text-mode mouse pointer as DOSBox's driver draws it: the cell under the pointer shown
// with AND 77FFh / XOR 7700h while the cursor is on, the saved cell put back (over whatever was
// stored there meanwhile) when it hides or moves.
#include <gtest/gtest.h>

#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

using platform::Registers;

void mouse(uint16_t function, uint16_t cx = 0, uint16_t dx = 0) {
    Registers r;
    r.ax = function;
    r.cx = cx;
    r.dx = dx;
    platform::callInterrupt(bios::mouseService, r);
}

TEST(VirtualPcMouseCursor, DrawnWhileShownAndRestoredAsSaved) {
    vpc::Config config;
    config.mouseX = 16;
    config.mouseY = 8;
    vpc::VirtualPC pc(config);
    const uint16_t cell = 160 + 4;  // row 1, column 2
    mouse(1);
    EXPECT_EQ(pc.wordAt(0xB800, cell), 0x7020);
    pc.setWord(0xB800, cell, 0x1F41);
    mouse(2);
    EXPECT_EQ(pc.wordAt(0xB800, cell), 0x0720);
    mouse(2);
    mouse(1);
    EXPECT_EQ(pc.wordAt(0xB800, cell), 0x0720) << "hidden twice: one show leaves it hidden";
    mouse(1);
    EXPECT_EQ(pc.wordAt(0xB800, cell), 0x7020);
    mouse(4, 0, 0);
    EXPECT_EQ(pc.wordAt(0xB800, cell), 0x0720);
    EXPECT_EQ(pc.wordAt(0xB800, 0), 0x7020);
    mouse(0);
    EXPECT_EQ(pc.wordAt(0xB800, 0), 0x0720);
}

TEST(VirtualPcMouseCursor, FortyColumnCellsAreSixteenWide) {
    vpc::Config config;
    config.columns = 40;
    config.mouseX = 32;
    vpc::VirtualPC pc(config);
    mouse(1);
    EXPECT_EQ(pc.wordAt(0xB800, 4), 0x7020);
}

}  // namespace
}  // namespace pcscreen
