// Adapter detection and the geometry that initVideoState finds on each kind of machine.
#include <gtest/gtest.h>

#include "core/video/adapter_detect.h"
#include "core/video/cursor.h"
#include "core/video/snow_check.h"
#include "core/video/video_state.h"
#include "platform/ports.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

using vpc::Adapter;
using vpc::Config;
using vpc::VirtualPC;

// Builds virtual machines of differing adapters, modes and pages and checks what the video code
// makes of them. The result lands in the global videoState, so the fixture clears it around each
// test and the loops clear it again for each case. The order is the same throughout: clear the
// state, fill a Config, construct the VirtualPC from it, then call the code under test. Most tests
// go through initVideoState, while the last ones call detection, the snow switch and the cursor
// directly.
class VideoStateTest : public ::testing::Test {
protected:
    void SetUp() override { videoState = VideoState{}; }
    void TearDown() override { videoState = VideoState{}; }
};

struct DetectCase {
    const char* name;
    Config config;
    int16_t adapterType;
    int16_t displayCode;
    int16_t rows;
    int16_t columns;
    int16_t charHeight;
    uint16_t segment;
};

// Only the adapter is chosen; the remaining settings keep the defaults of Config.
Config machine(Adapter adapter) {
    Config c;
    c.adapter = adapter;
    return c;
}

// Keeps the default adapter and replaces just the display code it reports, to reach codes that no
// plain adapter in the table gives.
Config withDcc(uint8_t code) {
    Config c;
    c.displayCode = code;
    return c;
}

TEST_F(VideoStateTest, DetectsEachAdapterKind) {
    // An adapter that is not recognised gets -1 for both type and code, yet its geometry is still
    // filled in: 25 by 80 at segment 0xB800, with characters 16 high.
    const DetectCase cases[] = {
        {"vga", machine(Adapter::vga), 3, 0x08, 25, 80, 16, 0xB800},
        {"mcga", machine(Adapter::mcga), 4, 0x0C, 25, 80, 16, 0xB800},
        {"pgc", machine(Adapter::pgc), 5, 0x06, 25, 80, 16, 0xB800},
        {"ega", machine(Adapter::ega), 2, 0x04, 25, 80, 14, 0xB800},
        {"cga", machine(Adapter::cga), 1, 0x02, 25, 80, 8, 0xB800},
        {"mda", machine(Adapter::mda), 0, 0x01, 25, 80, 14, 0xB000},
        {"unknown", machine(Adapter::unknown), -1, -1, 25, 80, 16, 0xB800},
        // EGA with a monochrome display: a code the detection does not recognise.
        {"dcc 05h", withDcc(0x05), -1, -1, 25, 80, 16, 0xB800},
        {"dcc 07h", withDcc(0x07), 3, 0x07, 25, 80, 16, 0xB800},
        {"dcc FFh", withDcc(0xFF), -1, -1, 25, 80, 16, 0xB800},
    };
    for (const DetectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so without this a case could pass on values left by
        // the one before.
        videoState = VideoState{};
        VirtualPC pc(c.config);
        initVideoState();
        EXPECT_EQ(videoState.adapterType, c.adapterType);
        EXPECT_EQ(videoState.displayCode, c.displayCode);
        EXPECT_EQ(videoState.rows, c.rows);
        EXPECT_EQ(videoState.columns, c.columns);
        EXPECT_EQ(videoState.charHeight, c.charHeight);
        EXPECT_EQ(videoState.videoSegment, c.segment);
        EXPECT_EQ(videoState.initialised, 1);
        EXPECT_TRUE(pc.strayStores().empty());
    }
}

TEST_F(VideoStateTest, EgaReportsMonochromeDisplay) {
    Config c = machine(Adapter::ega);
    c.monochrome = true;
    VirtualPC pc(c);
    // The same code, forced on the default adapter in the table above, gives type -1. Here the
    // type is still EGA, so it does not follow from the display code alone.
    EXPECT_EQ(readDisplayCode(), 0x05);
    EXPECT_EQ(detectAdapter(), adapter::ega);
}

TEST_F(VideoStateTest, MonochromeEquipmentWordSelectsB000WhateverTheAdapter) {
    Config c;
    c.monochrome = true;
    VirtualPC pc(c);
    initVideoState();
    // The adapter is still found as VGA; only the segment follows the monochrome setting.
    EXPECT_EQ(videoState.adapterType, adapter::vga);
    EXPECT_EQ(videoState.videoSegment, 0xB000);
}

TEST_F(VideoStateTest, RowsByteIsReadOnEgaClassOnly) {
    struct Case {
        Adapter adapter;
        uint8_t rowsByte;
        int16_t rows;
        int16_t maxRow;
    };
    // The byte holds the number of the last row, so 42 means 43 rows. A 0 falls back to 25 rows,
    // and CGA and MDA stay at 25 whatever it holds. An unknown adapter does read it.
    const Case cases[] = {
        {Adapter::vga, 0, 25, 24},  {Adapter::vga, 42, 43, 42}, {Adapter::unknown, 42, 43, 42},
        {Adapter::vga, 49, 50, 49}, {Adapter::cga, 42, 25, 24}, {Adapter::mda, 42, 25, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << vpc::adapterName(c.adapter) << " " << int(c.rowsByte));
        videoState = VideoState{};
        Config config = machine(c.adapter);
        // Segment 0x40, offset 0x84 is the BIOS byte for the last text row. It has to be in the
        // config before the machine is constructed from it.
        config.pokes.push_back({0x40, 0x84, c.rowsByte, false});
        VirtualPC pc(config);
        initVideoState();
        EXPECT_EQ(videoState.rows, c.rows);
        EXPECT_EQ(videoState.maxRow, c.maxRow);
        EXPECT_EQ(videoState.cellCount, c.rows * 80);
    }
}

TEST_F(VideoStateTest, FortyColumnsWidenMouseCellsOnEgaClassOnly) {
    for (Adapter a : {Adapter::ega, Adapter::vga, Adapter::cga}) {
        SCOPED_TRACE(vpc::adapterName(a));
        videoState = VideoState{};
        Config config = machine(a);
        config.columns = 40;
        config.mode = 1;
        VirtualPC pc(config);
        initVideoState();
        EXPECT_EQ(videoState.columns, 40);
        // Sixteen units a column over 40 columns span the same 640 as eight over 80.
        EXPECT_EQ(videoState.mouseCellWidth, a == Adapter::cga ? 8 : 16);
    }
}

TEST_F(VideoStateTest, PageOneGeometry) {
    Config config;
    config.page = 1;
    VirtualPC pc(config);
    initVideoState();
    EXPECT_EQ(videoState.pageOffset, 0x1000);
    // The page starts at 0x1000, and the last of its 2000 cells lies 1999 * 2 = 0xF9E bytes
    // further on.
    EXPECT_EQ(videoState.lastCellOffset, 0x1F9E);
    EXPECT_EQ(videoState.activePage, 1);
    for (unsigned r = 0; r < rowTableSize; ++r) {
        // A row is 80 cells of two bytes, so 160 apart. The cast keeps the expected offset to 16
        // bits, as the table's entries are compared.
        ASSERT_EQ(videoState.RowOffsetTable[r], static_cast<uint16_t>(0x1000 + 160 * r)) << r;
    }
}

TEST_F(VideoStateTest, GraphicsLadder) {
    struct Case {
        uint8_t mode;
        int16_t width;
        int16_t height;
        uint16_t heightX40;
    };
    // The last column is the height times 40, so 350 gives 14000. Text modes and modes above 0x13
    // leave all three values at 0.
    const Case cases[] = {{0, 0, 0, 0},
                          {3, 0, 0, 0},
                          {7, 0, 0, 0},
                          {4, 320, 200, 8000},
                          {6, 320, 200, 8000},
                          {0x0D, 320, 200, 8000},
                          {0x0E, 640, 200, 8000},
                          {0x0F, 640, 350, 14000},
                          {0x10, 640, 350, 14000},
                          {0x11, 640, 480, 19200},
                          {0x12, 640, 480, 19200},
                          {0x13, 320, 200, 8000},
                          {0x14, 0, 0, 0},
                          {0xFF, 0, 0, 0}};
    for (const Case& c : cases) {
        // Cast to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(int(c.mode));
        videoState = VideoState{};
        Config config;
        config.mode = c.mode;
        VirtualPC pc(config);
        initVideoState();
        EXPECT_EQ(videoState.graphicsWidth, c.width);
        EXPECT_EQ(videoState.graphicsHeight, c.height);
        EXPECT_EQ(videoState.graphicsHeightX40, c.heightX40);
    }
}

TEST_F(VideoStateTest, SnowCheckSwitch) {
    {
        // This machine's block ends before the next one is constructed. On an MDA the switch stays
        // off even when asked to go on.
        VirtualPC pc(machine(Adapter::mda));
        EXPECT_EQ(setSnowCheck(1), 0);
        EXPECT_EQ(videoState.snowCheck, 0);
    }
    // Clears what was found out about the MDA, so that the CGA is judged by itself.
    videoState = VideoState{};
    VirtualPC pc(machine(Adapter::cga));
    // The return value is the setting before the call: turning it on returns 0 and turning it off
    // returns 1. An argument of -1 only asks and changes nothing.
    EXPECT_EQ(setSnowCheck(1), 0);
    EXPECT_EQ(setSnowCheck(-1), 1);
    EXPECT_EQ(videoState.snowCheck, 1);
    EXPECT_EQ(setSnowCheck(0), 1);
    EXPECT_EQ(videoState.snowCheck, 0);
}

TEST_F(VideoStateTest, CgaProbeRestoresTheControllerRegister) {
    VirtualPC pc(machine(Adapter::cga));
    // The index port selects the register that the next write to the data port reaches, so this
    // order puts 0x5A into the low byte of the cursor location.
    platform::outPort(ports::crtcIndex, ports::crtcCursorLocationLow);
    platform::outPort(ports::crtcData, 0x5A);
    // Switched on only after the register is filled, so the log starts with what the detection
    // does.
    pc.setLogging(true);
    EXPECT_EQ(detectAdapter(), adapter::cga);
    EXPECT_EQ(pc.crtcRegister(ports::crtcCursorLocationLow), 0x5A);
    EXPECT_TRUE(pc.interruptsEnabled());
    // The restored 0x5A alone would also be seen if the register had never been touched, so the
    // log is searched for the write of 0x66.
    bool probed = false;  // the test byte went in before the old one came back
    for (const vpc::AccessRecord& r : pc.log()) {
        probed = probed ||
                 (r.kind == vpc::Access::portOut && r.offset == ports::crtcData && r.value == 0x66);
    }
    EXPECT_TRUE(probed);
}

TEST_F(VideoStateTest, CursorGoesToTheActivePage) {
    Config config;
    config.page = 2;
    VirtualPC pc(config);
    // Only the low byte of each argument counts: 0x105 gives row 5 and 0x20A gives column 10. The
    // cursor of page 0 stays where it was.
    setCursor(0x105, 0x20A);
    EXPECT_EQ(pc.cursorRow(2), 5);
    EXPECT_EQ(pc.cursorCol(2), 10);
    EXPECT_EQ(pc.cursorRow(0), 0);
}

}  // namespace
}  // namespace pcscreen
