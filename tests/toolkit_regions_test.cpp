// Regions: saved and put back whole, scrolled as the video BIOS scrolls, cut to the screen as
// boxes are, and never the mouse pointer's own cell read or left behind.
#include <pcscreen/pcscreen.h>
#include <pcscreen/regions.h>

#include <vector>

#include "tests/toolkit_fixture.h"

namespace pcscreen {
namespace {

using testing_support::Rows;

class Regions : public testing_support::ToolkitTest {
protected:
    // Rows "0123456789" shifted by one letter a row, in attribute 1Fh.
    void drawLetters(int rows) {
        // The cell at row r, column c holds the letter 'A' + r + c: row 0 is ABCDEFGHIJ and row 1
        // BCDEFGHIJK. Other tests work out expected cells from this sum. Only columns 0 to 9 are
        // written.
        for (int row = 0; row < rows; ++row) {
            char text[11];
            for (int i = 0; i < 10; ++i) {
                text[i] = static_cast<char>('A' + row + i);
            }
            text[10] = 0;
            writeText(static_cast<int16_t>(row), 0, text, 0x1F);
        }
    }
};

TEST_F(Regions, SavedCellsComeBackWhole) {
    drawLetters(6);
    drawBox(1, 2, 4, 8, singleFrame, 0x4E);
    const std::string before = hexDump();
    // Both corners count: rows 1 to 5 by columns 2 to 10 is 5 * 9 = 45 cells. The box ends at row
    // 4, column 8, so the region holds cells of two attributes.
    std::vector<ScreenCell> saved(regionCells(1, 2, 5, 10));
    ASSERT_EQ(saved.size(), 5u * 9u);
    EXPECT_EQ(saveRegion(1, 2, 5, 10, saved.data(), static_cast<uint16_t>(saved.size())), 45);
    fillScreen(0x70, "#");
    EXPECT_EQ(restoreRegion(1, 2, 5, 10, saved.data(), static_cast<uint16_t>(saved.size())), 45);
    // Columns 11 to 79 lie right of the region: 80 - 11 = 69 cells that must keep the fill.
    const std::string hashes(69, '#');
    EXPECT_EQ(textRows(0, 7),
              (Rows{std::string(80, '#'), "##┌─────┐K " + hashes, "##│FGHIJ│L " + hashes,
                    "##│GHIJK│M " + hashes, "##└─────┘N " + hashes, "##HIJKLMNO " + hashes,
                    std::string(80, '#')}));
    fillScreen(0x07, " ");
    drawLetters(6);
    drawBox(1, 2, 4, 8, singleFrame, 0x4E);
    EXPECT_EQ(hexDump(), before);
}

// Put back a row at a time on every way the machine stores: observed a cell at a time, off the
// access path in one copy a row (marking the blocks the terminal presenter reads), and through
// the retrace wait with snow checking on.
TEST_F(Regions, SavedCellsComeBackOnEveryWayOfStoring) {
    enum class Way { observed, unobserved, snowChecked };
    for (const Way way : {Way::observed, Way::unobserved, Way::snowChecked}) {
        SCOPED_TRACE(static_cast<int>(way));
        vpc::Config config;
        // The snow check is tried on a CGA, the adapter whose memory shows snow when written
        // outside retrace.
        config.adapter = way == Way::snowChecked ? vpc::Adapter::cga : vpc::Adapter::vga;
        start(config);
        pc().setObserved(way != Way::unobserved);
        if (way == Way::snowChecked) {
            ASSERT_EQ(setSnowCheck(1), 0);
        }
        drawLetters(6);
        const std::string before = hexDump();
        std::vector<ScreenCell> saved(regionCells(1, 2, 5, 10));
        saveRegion(1, 2, 5, 10, saved.data(), static_cast<uint16_t>(saved.size()));
        fillScreen(0x70, "#");
        std::vector<vpc::VirtualPC::StoredRange> marked;
        // This first take draws off the ranges marked by the drawing and the fill, so that the
        // second one speaks for restoreRegion alone. The 4000 bytes are the whole 80 by 25 screen,
        // two bytes a cell.
        pc().takeStored(0xB800, 0, 4000, marked);
        EXPECT_EQ(restoreRegion(1, 2, 5, 10, saved.data(), static_cast<uint16_t>(saved.size())),
                  45);
        pc().takeStored(0xB800, 0, 4000, marked);
        ASSERT_FALSE(marked.empty());
        // The marked ranges may be wider than the region but must cover it: from row 1, column 2,
        // at byte 164, to just past row 5, column 10, at byte 822.
        EXPECT_LE(marked.front().begin, 2u * (80 + 2));
        EXPECT_GE(marked.back().end, 2u * (5 * 80 + 11));
        fillScreen(0x07, " ");
        drawLetters(6);
        EXPECT_EQ(hexDump(), before);
    }
}

TEST_F(Regions, ABufferTooSmallIsRefusedWithNothingCopied) {
    drawLetters(3);
    // Eleven cells is more than the 8 of two rows of four and one short of the 12 of three rows.
    // The filler AAAAh shows whether a cell past the eighth was written.
    std::vector<ScreenCell> saved(11, 0xAAAA);
    EXPECT_EQ(saveRegion(0, 0, 1, 3, saved.data(), 11), 8);  // room for more than it needs
    EXPECT_EQ(saved[8], 0xAAAA);
    EXPECT_EQ(saveRegion(0, 0, 2, 3, saved.data(), 11), 0);
    fillScreen(0x07, " ");
    EXPECT_EQ(restoreRegion(0, 0, 2, 3, saved.data(), 11), 0);
    EXPECT_EQ(textRows(0, 1), (Rows{std::string(80, ' ')}));
    // This also proves that the refused save left the buffer alone: it still holds the 8 cells of
    // the first save.
    EXPECT_EQ(restoreRegion(0, 0, 1, 3, saved.data(), 11), 8);
    // One cell is wanted and there is room for none, so the null pointer is never used.
    EXPECT_EQ(saveRegion(0, 0, 0, 0, nullptr, 0), 0);
    EXPECT_EQ(textRows(0, 2), (Rows{"ABCD" + std::string(76, ' '), "BCDE" + std::string(76, ' ')}));
}

TEST_F(Regions, RectanglesAreCutToTheScreenAsBoxesAre) {
    EXPECT_EQ(regionCells(-5, -5, 100, 300), 80 * 25);
    EXPECT_EQ(regionCells(3, 9, 1, 4), 3 * 6);  // corners in any order
    drawLetters(3);
    std::vector<ScreenCell> a(regionCells(0, 0, 1, 79));
    std::vector<ScreenCell> b(a.size());
    // The corners are out of order and off the screen. Rows -1 to 1 become 0 to 1, and columns -4
    // to 200 become 0 to 79, the same rectangle as the next save.
    saveRegion(-1, 200, 1, -4, a.data(), static_cast<uint16_t>(a.size()));
    saveRegion(0, 0, 1, 79, b.data(), static_cast<uint16_t>(b.size()));
    EXPECT_EQ(a, b);
}

TEST_F(Regions, ReadCellGivesTheCellOrZeroOffTheScreen) {
    writeText(24, 79, "Z", 0x2E);
    // A cell is the attribute in the high byte and the character in the low one: 2Eh and Z, 5Ah.
    // Row 24, column 79 is the last cell, so the reads after it go just past each edge.
    EXPECT_EQ(readCell(24, 79), 0x2E5A);
    EXPECT_EQ(readCell(25, 0), 0);
    EXPECT_EQ(readCell(0, 80), 0);
    EXPECT_EQ(readCell(-1, 0), 0);
}

TEST_F(Regions, ThePointerIsNeverReadNorLeftStale) {
    mousePresent();
    drawLetters(4);
    // The mouse position is in pixels, eight to a cell each way, with x before y.
    pc().setMouse({0, 3 * 8, 2 * 8});  // over row 2, column 3
    showMouseCursor();
    const uint16_t under = 0x1F00 | ('A' + 2 + 3);
    // wordAt looks at video memory itself, where the pointer has changed the cell, while readCell
    // must give the F beneath it.
    ASSERT_NE(pc().wordAt(0xB800, 2 * (2 * 80 + 3)), under);  // the pointer shows
    EXPECT_EQ(readCell(2, 3), under);
    std::vector<ScreenCell> saved(regionCells(0, 0, 3, 9));
    saveRegion(0, 0, 3, 9, saved.data(), static_cast<uint16_t>(saved.size()));
    // The saved region is ten columns wide, so row 2, column 3 is element 23.
    EXPECT_EQ(saved[2 * 10 + 3], under);
    // A region put back over the pointer's cell is what the pointer shows over afterwards.
    scrollRegionUp(0, 0, 3, 9, 1, 0x1F);
    hideMouseCursor();
    // The scroll brought row 3 up, so the cell is now 'A' + 3 + 3, a G. If the pointer had kept
    // the F it first covered, hiding it would put that old letter back.
    EXPECT_EQ(pc().wordAt(0xB800, 2 * (2 * 80 + 3)), 0x1F00 | ('A' + 3 + 3));
    showMouseCursor();
    restoreRegion(0, 0, 3, 9, saved.data(), static_cast<uint16_t>(saved.size()));
    // A counter of 0 means shown in the mouse driver's terms. Hiding the pointer during the
    // restore has to be matched by one showing, or later hide and show calls would be out of step.
    EXPECT_EQ(mouseCursorVisible(), 1);
    EXPECT_EQ(pc().mouseCursorCounter(), 0);
    hideMouseCursor();
    EXPECT_EQ(pc().wordAt(0xB800, 2 * (2 * 80 + 3)), under);
}

struct ScrollCase {
    bool up;
    uint16_t rows;
    Rows want;  // columns 0-9 of rows 0-5
};

TEST_F(Regions, ScrollMovesRowsAndClearsWhatComesFree) {
    // The rectangle is rows 1 to 3, columns 1 to 6, so the rest must not change. Up by 1, row 1
    // takes DEFGHI from row 2 and becomes BDEFGHIIJK. A count of 0 clears the whole rectangle, as
    // do 3, its full height, and 4, more than its height.
    const ScrollCase cases[] = {
        {true,
         1,
         {"ABCDEFGHIJ", "BDEFGHIIJK", "CEFGHIJJKL", "D      KLM", "EFGHIJKLMN", "FGHIJKLMNO"}},
        {false,
         2,
         {"ABCDEFGHIJ", "B      IJK", "C      JKL", "DCDEFGHKLM", "EFGHIJKLMN", "FGHIJKLMNO"}},
        {true,
         0,
         {"ABCDEFGHIJ", "B      IJK", "C      JKL", "D      KLM", "EFGHIJKLMN", "FGHIJKLMNO"}},
        {false,
         4,
         {"ABCDEFGHIJ", "B      IJK", "C      JKL", "D      KLM", "EFGHIJKLMN", "FGHIJKLMNO"}},
        {true,
         3,
         {"ABCDEFGHIJ", "B      IJK", "C      JKL", "D      KLM", "EFGHIJKLMN", "FGHIJKLMNO"}},
    };
    for (const ScrollCase& c : cases) {
        start({});
        drawLetters(6);
        if (c.up) {
            scrollRegionUp(1, 1, 3, 6, c.rows, 0x30);
        } else {
            scrollRegionDown(1, 1, 3, 6, c.rows, 0x30);
        }
        Rows got;
        for (const std::string& row : textRows(0, 6)) {
            got.push_back(row.substr(0, 10));
        }
        EXPECT_EQ(got, c.want) << (c.up ? "up " : "down ") << c.rows;
        // Up by 1, this cell comes from row 3, column 2, an F that keeps its own attribute 1Fh. In
        // the other cases it is cleared to a space in the attribute passed to the scroll.
        EXPECT_EQ(readCell(2, 2), c.up && c.rows == 1 ? 0x1F00 | 'F' : 0x3020);
    }
}

TEST_F(Regions, ScrollingAtAnOddSizeReachesTheLastCell) {
    vpc::Config config;
    config.columns = 100;
    config.rows = 37;
    start(config);
    writeText(36, 96, "WXYZ", 0x07);
    // The rectangle is cut to rows 30 to 36 and columns 90 to 99, so the letters at the end of the
    // bottom row move to row 35 and leave row 36 blank.
    scrollRegionUp(30, 90, 99, 120, 1, 0x07);
    EXPECT_EQ(textRows(35, 2), (Rows{std::string(96, ' ') + "WXYZ", std::string(100, ' ')}));
    scrollRegionDown(0, 0, 36, 99, 0, 0x47);
    EXPECT_EQ(readCell(36, 99), 0x4720);
    EXPECT_EQ(regionCells(0, 0, 99, 199), 100 * 37);
}

}  // namespace
}  // namespace pcscreen
