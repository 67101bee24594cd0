// The screen fill and the string writers on the virtual PC: what lands in video memory, and
// where each write is cut.
#include <gtest/gtest.h>

#include <string>

#include "core/video/cell.h"
#include "core/video/fill_screen.h"
#include "core/video/repeated_writer.h"
#include "core/video/text_writers.h"
#include "screen_fixture.h"

namespace pcscreen {
namespace {

using namespace testing_support;
using vpc::Config;
using vpc::VirtualPC;

class ScreenWritersTest : public ScreenTest {};

// Page 0 unless asked for; fields not set here keep the defaults of Config.
Config screen(uint16_t columns, uint16_t rows, uint8_t page = 0) {
    Config c;
    c.columns = columns;
    c.rows = rows;
    c.page = page;
    return c;
}

// Expected cell of a fill: the pattern repeated from the page's first cell.
struct FillCase {
    const char* name;
    Config config;
    int16_t attribute;
    const char* text;
    // What the fill is expected to repeat, which is not always the text passed: a null or empty
    // text fills with one space, so the pattern is never empty and its size can divide the cell
    // number.
    std::string pattern;
    uint8_t expectedAttribute;
};

TEST_F(ScreenWritersTest, FillCoversThePageAndNothingElse) {
    // Attribute -1 depends on the text: with no text it is taken as its low byte, FFh, while with
    // "ab" it means the standard attribute 1Eh. With no text, -2 means the standard attribute too.
    // 300 is 12Ch, so 2Ch is drawn.
    const FillCase cases[] = {
        {"standard attribute", screen(80, 25), -2, nullptr, " ", 0x1E},
        {"attribute 70h", screen(80, 25), 112, nullptr, " ", 0x70},
        {"empty text", screen(80, 25), 7, "", " ", 0x07},
        {"-1 single character", screen(80, 25), -1, nullptr, " ", 0xFF},
        {"-1 with a pattern", screen(80, 25), -1, "ab", "ab", 0x1E},
        {"one character", screen(80, 25), 0x4F, "Z", "Z", 0x4F},
        {"low byte of 300", screen(80, 25), 300, nullptr, " ", 0x2C},
        {"ab on 80x25", screen(80, 25), 7, "ab", "ab", 0x07},
        {"abc on 80x50", screen(80, 50), 7, "abc", "abc", 0x07},
        {"abc on 80x25 page 3", screen(80, 25, 3), 7, "abc", "abc", 0x07},
        {"single character 80x50 page 1", screen(80, 50, 1), 7, "#", "#", 0x07},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is global and outlives the machine of one case, so it is cleared before each
        // one. The standard attribute is set after the clearing, which would otherwise wipe it.
        videoState = VideoState{};
        videoState.standardAttribute = 0x1E;
        VirtualPC pc(c.config);
        // Must come before the fill: the canary is how cells the fill never reached are told from
        // those it wrote.
        fillWithCanary(pc);
        fillScreen(c.attribute, c.text);
        const uint16_t start = pageStart(pc);
        const uint32_t cells = uint32_t{c.config.columns} * c.config.rows;
        for (uint32_t i = 0; i < cells; ++i) {
            // The pattern runs on across row ends rather than starting afresh on each row. With
            // "abc" on 80 columns, cell 80 (row 1, column 0) takes index 80 % 3 = 2, a 'c'.
            const uint16_t expected = makeCell(
                static_cast<uint8_t>(c.pattern[i % c.pattern.size()]), c.expectedAttribute);
            ASSERT_EQ(pc.wordAt(pc.textSegment(), static_cast<uint16_t>(start + 2 * i)), expected)
                << "cell " << i;
        }
        // Walks the whole text window, not just the page, so a store before the page start or
        // after its last cell shows up. The step is 2 because a cell is a word.
        for (uint32_t offset = 0; offset < textWindowBytes; offset += 2) {
            if (offset < start || offset >= start + 2 * cells) {
                ASSERT_EQ(pc.wordAt(pc.textSegment(), static_cast<uint16_t>(offset)), canary)
                    << "offset " << offset;
            }
        }
        EXPECT_TRUE(pc.strayStores().empty());
    }
}

TEST_F(ScreenWritersTest, FillWithAbcOn80x50EndsWithA) {
    VirtualPC pc(screen(80, 50));
    fillScreen(7, "abc");
    // The last cell is 49 * 80 + 79 = 3999, and 3999 % 3 = 0, so the pattern ends on its first
    // character: 61h is 'a', under attribute 07h.
    EXPECT_EQ(cellAt(pc, 49, 79), 0x0761);
}

TEST_F(ScreenWritersTest, TextRunsAcrossRowsAndStopsAtTheEndOfTheScreen) {
    struct Case {
        const char* name;
        int16_t row;
        int16_t column;
        const char* text;
        int checkRow;
        int checkColumn;
        std::string expected;  // '.': untouched
    };
    // Row and column are joined into one cell number before anything is cut. Row 2, column 85 is
    // cell 245, which is row 3, column 5; row 1, column -1 is cell 79, the end of row 0. Row 24,
    // column 75 is cell 1995, leaving five cells. A start before the page writes nothing, not even
    // the characters that would reach it, and row 256 does not wrap to row 0.
    const Case cases[] = {
        {"cut at the last cell", 24, 75, "ABCDEFGHIJ", 24, 70, ".....ABCDE....."},
        {"past the right edge", 3, 78, "ABCD", 3, 77, ".ABCD."},
        {"column beyond the row", 2, 85, "XY", 3, 4, ".XY."},
        {"negative column", 1, -1, "AB", 0, 78, ".AB."},
        {"row 0 column -1 on page 0", 0, -1, "AB", 0, 0, "...."},
        {"start beyond the end", 25, 0, "AB", 25, 0, "...."},
        {"row 256", 256, 0, "AB", 0, 0, "...."},
        {"negative row", -1, 0, "AB", 0, 0, "...."},
        {"empty text", 4, 4, "", 4, 3, "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        videoState = VideoState{};
        VirtualPC pc;
        fillWithCanary(pc);
        writeText(c.row, c.column, c.text, 7);
        // The window starts before the expected text and in most cases runs on after it, so the
        // dots at either side also prove that the neighbours were left alone.
        EXPECT_EQ(charsAt(pc, c.checkRow, c.checkColumn, static_cast<int>(c.expected.size())),
                  c.expected);
        EXPECT_TRUE(pc.strayStores().empty());
    }
}

TEST_F(ScreenWritersTest, NegativeColourMeansTheStandardAttributeAndOnlyTheLowByteCounts) {
    struct Case {
        int16_t colour;
        uint8_t attribute;
    };
    // Zero is a colour of its own, black on black, and not a request for the standard attribute;
    // just the negative values are.
    for (const Case& c : {Case{-5, 0x1E}, Case{-1, 0x1E}, Case{300, 0x2C}, Case{0, 0x00}}) {
        SCOPED_TRACE(c.colour);
        videoState = VideoState{};
        videoState.standardAttribute = 0x11E;  // stored whole; only the low byte is drawn
        VirtualPC pc;
        writeText(0, 0, "A", c.colour);
        // A width of 2 for one character, with padding on, leaves a blank at column 1, so the
        // colour of the padding is checked as well.
        writeField(1, 0, "A", c.colour, 2, 0, 1);
        writeRepeated(2, 0, "A", 1, c.colour);
        EXPECT_EQ(cellAt(pc, 0, 0), makeCell('A', c.attribute));
        EXPECT_EQ(cellAt(pc, 1, 0), makeCell('A', c.attribute));
        EXPECT_EQ(cellAt(pc, 1, 1), makeCell(' ', c.attribute));
        EXPECT_EQ(cellAt(pc, 2, 0), makeCell('A', c.attribute));
    }
}

TEST_F(ScreenWritersTest, FieldSkipsTruncatesAndPads) {
    struct Case {
        const char* text;
        int16_t width;
        int16_t skip;
        int16_t pad;
        std::string expected;  // columns 9 to 16 of row 3; '.': untouched
    };
    // Skip is taken off the text first, then width limits what remains, and padding fills the
    // rest: "ABCDEF" with width 4 and skip 5 gives 'F' and three spaces. A skip past the text
    // leaves spaces alone, and a negative skip counts as 0. A width of 0 or less writes nothing
    // when padding is on.
    const Case cases[] = {
        {"ABCDEF", 4, 0, 1, ".ABCD..."},
        {"AB", 4, 0, 1, ".AB  ..."},
        {"ABCDEF", 4, 2, 1, ".CDEF..."},
        {"ABCDEF", 4, 5, 1, ".F   ..."},
        {"ABC", 4, 8, 1, ".    ..."},
        {"ABC", 0, 0, 1, "........"},
        {"ABC", -3, 0, 1, "........"},
        {"ABC", 4, -7, 1, ".ABC ..."},
        {"", 3, 0, 1, ".   ...."},
        // No pad: no width limit and no spaces.
        {"ABCDEF", 2, 0, 0, ".ABCDEF."},
        {"ABCDEF", 0, 3, 0, ".DEF...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.text << " width " << c.width << " skip " << c.skip << " pad " << c.pad);
        videoState = VideoState{};
        VirtualPC pc;
        fillWithCanary(pc);
        // Written at column 10 but read back from column 9, so the first character of each
        // expected string is a guard cell.
        writeField(3, 10, c.text, 7, c.width, c.skip, c.pad);
        EXPECT_EQ(charsAt(pc, 3, 9, 8), c.expected);
    }
}

TEST_F(ScreenWritersTest, FieldAndPadStopAtTheEndOfTheScreen) {
    VirtualPC pc;
    fillWithCanary(pc);
    // Three cells are left on the screen, so the field of ten becomes "AB" and one space; the
    // other seven spaces are dropped.
    writeField(24, 77, "AB", 7, 10, 0, 1);
    EXPECT_EQ(charsAt(pc, 24, 76, 4), ".AB ");
    EXPECT_EQ(charsAt(pc, 25, 0, 8), "........");
    // Overwrites the 'B' at column 78, so it has to follow the checks on the first field. Unpadded
    // text is cut at the same cell: 'W' and 'X' fit, and the dots are the first cells of row 25.
    writeField(24, 78, "WXYZ", 7, 0, 0, 0);
    EXPECT_EQ(charsAt(pc, 24, 78, 4), "WX..");
    EXPECT_TRUE(pc.strayStores().empty());
}

TEST_F(ScreenWritersTest, RepeatedWriterBothDirections) {
    struct Case {
        const char* name;
        Config config;
        int16_t row;
        int16_t column;
        const char* text;
        int16_t count;
        int checkRow;
        int checkColumn;
        std::string expected;  // '.': untouched
    };
    // A negative count lays copies to the left, with the last character of the nearest copy on the
    // given cell and the text still reading forwards: "AB" twice at column 10 fills columns 7 to
    // 10. At the page start a copy may be cut in the middle: "XYZ" ending at column 1 loses its
    // 'X'. Forwards, a start before the page writes nothing, although 'Y' would have landed on its
    // first cell.
    const Case cases[] = {
        {"backwards ends at the start", screen(80, 25), 5, 10, "AB", -2, 5, 6, ".ABAB."},
        {"backwards stops at the page start", screen(80, 25), 0, 1, "AB", -3, 0, 0, "AB."},
        {"forwards", screen(80, 25), 5, 10, "XYZ", 2, 5, 9, ".XYZXYZ."},
        {"count 0", screen(80, 25), 5, 10, "XYZ", 0, 5, 9, "...."},
        {"forwards cut at the end", screen(80, 25), 24, 75, "ABC", 5, 24, 74, ".ABCAB"},
        // Backwards copies are whole, even when the start is near the end of the screen.
        {"backwards from the last cell", screen(80, 25), 24, 79, "ABC", -2, 24, 73, ".ABCABC"},
        {"backwards from beyond the end", screen(80, 25), 25, 1, "AB", -1, 24, 78, "...."},
        {"page 1 backwards stops at its start", screen(80, 25, 1), 0, 1, "XYZ", -1, 0, -1, ".YZ."},
        {"page 1 forwards from before its start", screen(80, 25, 1), 0, -1, "XY", 1, 0, -1, "...."},
        {"row outside the table", screen(80, 25), 300, 0, "XY", 1, 0, 0, "...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        videoState = VideoState{};
        VirtualPC pc(c.config);
        fillWithCanary(pc);
        writeRepeated(c.row, c.column, c.text, c.count, 7);
        EXPECT_EQ(charsAt(pc, c.checkRow, c.checkColumn, static_cast<int>(c.expected.size())),
                  c.expected);
        EXPECT_TRUE(pc.strayStores().empty());
    }
}

// A 256-row screen counts 0 rows (the rows byte plus one, modulo 256), which leaves
// lastCellOffset at FFFEh: the end-of-screen test alone would let a wrapped column reach the
// upper half of the video segment.
TEST_F(ScreenWritersTest, WritesStayInsideTheTextWindowWhenTheScreenEndLiesPastIt) {
    VirtualPC pc(screen(40, 256));
    fillWithCanary(pc);
    writeText(0, 20000, "AB", 7);
    writeField(255, 30000, "AB", 7, 5, 0, 1);
    // Starts four cells before the end of the window, so of twelve characters "ABCA" fits. That
    // puts the 'A' checked below in the last cell.
    writeRepeated(0, 16380, "ABC", 4, 7);
    writeRepeated(0, 0, "ABC", -2, 7);
    // No rows times 40 columns times 2 bytes, less 2, is -2, which is FFFEh in 16 bits.
    EXPECT_EQ(videoState.lastCellOffset, 0xFFFE);
    EXPECT_TRUE(pc.strayStores().empty());
    // The last cell of the window is still written: the bound is the window, not less.
    EXPECT_EQ(pc.wordAt(bios::colourTextSegment, bios::textWindowLastCell), makeCell('A', 7));
}

TEST_F(ScreenWritersTest, FillStaysInsideTheTextWindowWhateverThePageOffsetSays) {
    Config c;
    // Sets the page offset word to 7F00h, 256 bytes before the end of the window, so just 128
    // cells of the page have room there.
    c.pokes.push_back({0x40, 0x4E, 0x7F00, true});
    VirtualPC pc(c);
    fillWithCanary(pc);
    fillScreen(7, "Q");
    // The two calls cover the one-character fill and the pattern fill. After the second, cell 0
    // holds 'Q' and cell 127, the last in the window, holds 'R' because 127 is odd.
    fillScreen(7, "QR");
    EXPECT_TRUE(pc.strayStores().empty());
    EXPECT_EQ(pc.wordAt(0xB800, 0x7F00), makeCell('Q', 7));
    EXPECT_EQ(pc.wordAt(bios::colourTextSegment, bios::textWindowLastCell), makeCell('R', 7));
    // The cell just below the page start keeps its canary, so the fill neither wrapped round nor
    // began early.
    EXPECT_EQ(pc.wordAt(0xB800, 0x7EFE), canary);
}

}  // namespace
}  // namespace pcscreen
