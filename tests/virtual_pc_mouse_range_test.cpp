// The mouse driver's range, taken as a driver takes it: from the BIOS data when the machine is set
// up, at the driver's reset (INT 33h function 0) and at a mode set, and not from BIOS data poked
// in between; DOSBox's driver does the same.
#include <gtest/gtest.h>

#include "dosbox_comparison.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

void resetDriver() {
    platform::Registers r;
    r.ax = bios::int33::reset;
    platform::callInterrupt(bios::mouseService, r);
}

vpc::Config pokedRows(uint8_t rowsMinusOne, uint16_t y) {
    vpc::Config config;
    config.mouseX = 273;
    config.mouseY = y;
    config.pokes.push_back({bios::dataSegment, bios::screenRowsMinusOne, rowsMinusOne, false});
    return config;
}

TEST(VirtualPcMouseRange, APokeLeavesTheRangeOfTheSetUp) {
    vpc::VirtualPC pc(pokedRows(0, 9));
    EXPECT_EQ(pc.mouse().y, 9);
    pc.setMouse({0, 2000, 2000});
    EXPECT_EQ(pc.mouse().x, 639);
    EXPECT_EQ(pc.mouse().y, 199);
}

TEST(VirtualPcMouseRange, TheResetTakesTheRangeAnew) {
    {
        vpc::VirtualPC pc(pokedRows(49, 100));
        pc.setMouse({0, 0, 300});
        EXPECT_EQ(pc.mouse().y, 199);
        resetDriver();
        EXPECT_EQ(pc.mouse().x, 320) << "the reset puts the pointer in the middle";
        EXPECT_EQ(pc.mouse().y, 200);
        pc.setMouse({0, 0, 300});
        EXPECT_EQ(pc.mouse().y, 300) << "fifty rows: y up to 399";
    }
    vpc::VirtualPC pc(pokedRows(0, 9));
    resetDriver();
    EXPECT_EQ(pc.mouse().y, 4) << "one row: the pointer in the middle of it";
}

TEST(VirtualPcMouseRange, AModeSetTakesTheRangeAnew) {
    vpc::VirtualPC pc;
    pc.setMouse({0, 639, 199});
    pc.setTextGeometry(20, 40);
    EXPECT_EQ(pc.mouse().x, 639) << "forty columns: 16 units a cell";
    EXPECT_EQ(pc.mouse().y, 159);
    pc.setTextGeometry(60, 132);
    pc.setMouse({0, 5000, 5000});
    EXPECT_EQ(pc.mouse().x, 132 * 8 - 1);
    EXPECT_EQ(pc.mouse().y, 60 * 8 - 1);
    EXPECT_EQ(pc.wordAt(bios::dataSegment, bios::screenColumns), 132);
    EXPECT_EQ(pc.byteAt(bios::dataSegment, bios::screenRowsMinusOne), 59);
    EXPECT_EQ(pc.wordAt(bios::dataSegment, bios::pageSize), 0x4000) << "15840 rounded up";
}

TEST(VirtualPcMouseRange, AsDosboxAfterAPoke) {
    for (const std::string machine : {"vga", "ega"}) {
        EXPECT_EQ(
            cli_test::differenceFromDosbox(machine, "? _ISBUTTON(0)\n? M_INROW()\n? M_INCOL()\n",
                                           {"--poke", "0040:0084=0", "--mouse", "273,9,0"}),
            "")
            << machine;
    }
}

}  // namespace
}  // namespace pcscreen
