// The virtual PC's own stores and its guard stay within the machine whatever the BIOS data say:
// the mouse pointer lies inside the screen and is drawn inside text video memory only, and the
// guard's key ring never reaches past the BIOS data area.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::vpc {
namespace {

using platform::Registers;

Registers mouse(uint16_t function, uint16_t cx = 0, uint16_t dx = 0) {
    Registers r;
    r.ax = function;
    r.cx = cx;
    r.dx = dx;
    platform::callInterrupt(bios::mouseService, r);
    return r;
}

// Every byte outside the 32 KiB text window at B800:0000.
std::vector<uint8_t> outsideTheWindow() {
    std::vector<uint8_t> bytes(vpc::memory, vpc::memory + vpc::memorySize);
    bytes.erase(bytes.begin() + 0xB8000, bytes.begin() + 0xC0000);
    return bytes;
}

TEST(VirtualPcBounds, MousePointerStaysInsideTheScreen) {
    struct Case {
        const char* name;
        uint16_t columns, rows;
        uint16_t x, y;            // asked for
        uint16_t shownX, shownY;  // where the driver keeps it
        uint16_t cell;            // offset of the cell it is drawn on
    };
    const Case cases[] = {
        {"80x25, far below", 80, 25, 0, 1640, 0, 199, 24 * 160},
        {"80x25, far right", 80, 25, 0xFFFF, 0, 639, 0, 79 * 2},
        {"40x25, far right", 40, 25, 0xFFFF, 8, 639, 8, 80 + 39 * 2},
        {"80x50, row 49", 80, 50, 8, 0xFFFF, 8, 399, 49 * 160 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config config;
        config.columns = c.columns;
        config.rows = c.rows;
        config.mouseX = c.x;
        config.mouseY = c.y;
        VirtualPC pc(config);
        Registers r = mouse(3);
        EXPECT_EQ(r.cx, c.shownX);
        EXPECT_EQ(r.dx, c.shownY);
        mouse(1);
        EXPECT_EQ(pc.wordAt(0xB800, c.cell), 0x7020);
        mouse(4, 0xFFFF, 0xFFFF);  // the driver's own set position is kept inside too
        r = mouse(3);
        EXPECT_EQ(r.cx, c.columns * (c.columns < 80 ? 16 : 8) - 1);
        EXPECT_EQ(r.dx, c.rows * 8 - 1);
        EXPECT_EQ(pc.wordAt(0xB800, c.cell), 0x0720) << "the cell it left is put back";
    }
}

TEST(VirtualPcBounds, MousePointerIsDrawnInsideTextVideoMemoryOnly) {
    struct Case {
        const char* name;
        uint16_t columns;
        uint16_t pageOffset;
    };
    const Case cases[] = {
        {"65535 columns", 0xFFFF, 0},
        {"page offset at the window's end", 80, 0x7FFF},
        {"page offset past the window", 80, 0xF000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config config;
        config.mouseX = 639;
        config.mouseY = 199;
        config.pokes = {{bios::dataSegment, bios::screenColumns, c.columns, true},
                        {bios::dataSegment, bios::pageOffset, c.pageOffset, true},
                        {bios::dataSegment, bios::screenRowsMinusOne, 0xFF, false}};
        VirtualPC pc(config);
        const std::vector<uint8_t> before = outsideTheWindow();
        mouse(1);
        mouse(4, 0xFFFF, 0xFFFF);
        mouse(2);
        EXPECT_TRUE(outsideTheWindow() == before);
    }
}

TEST(VirtualPcBounds, GuardKeepsTheKeyRingInsideTheBiosDataArea) {
    Config config;
    config.pokes = {{bios::dataSegment, bios::keyBufferStart, 0x00F0, true},
                    {bios::dataSegment, bios::keyBufferEnd, 0x0120, true}};
    VirtualPC pc(config);
    platform::pokeWord(bios::dataSegment, 0x00FE, 0x1C0D);  // the ring's last word in the area
    EXPECT_TRUE(pc.strayStores().empty());
    platform::pokeWord(bios::dataSegment, 0x0100, 0x1C0D);
    platform::pokeByte(bios::dataSegment, 0x00FF, 0x0D);
    platform::pokeWord(bios::dataSegment, 0x00FF, 0x1C0D);  // its high byte at 0040:0100
    ASSERT_EQ(pc.strayStores().size(), 2u);
    EXPECT_EQ(pc.strayStores()[0].offset, 0x0100);
    EXPECT_EQ(pc.strayStores()[1].offset, 0x00FF);
}

}  // namespace
}  // namespace pcscreen::vpc
