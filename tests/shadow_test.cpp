// The shadow engine: which cells each position paints, clipping at the screen's edges, the
// character rules, the settings, and snow checking.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <vector>

#include "box_screen_fixture.h"
#include "core/boxes/shadow.h"
#include "core/boxes/shadow_settings.h"
#include "core/video/snow_check.h"

namespace pcscreen {
namespace {

using box_testing::Position;

// A run of shadow cells in the order they are stored: a column (rows from..to) or a row
// (columns from..to, descending when to < from).
struct Run {
    // Chooses what the other three numbers mean: when true, line is a column and from and to are
    // rows; when false, it is the other way round.
    bool vertical;
    int line;
    int from;
    int to;
};
Run column(int c, int fromRow, int toRow) {
    return {true, c, fromRow, toRow};
}
Run row(int r, int fromCol, int toCol) {
    return {false, r, fromCol, toCol};
}

// Both ends of a run are included, so a run has at least one cell and a strip that vanishes has to
// be left out of the list. row(9, 15, 11) gives columns 15, 14, 13, 12, 11 of row 9, in that
// order.
std::vector<Position> expand(const std::vector<Run>& runs) {
    std::vector<Position> cells;
    for (const Run& run : runs) {
        const int step = run.to >= run.from ? 1 : -1;
        // The end is tested after the cell is stored, because a condition here would need one
        // comparison for rising runs and another for falling ones.
        for (int i = run.from;; i += step) {
            // A Position is row first, then column, so the moving index comes first in a vertical
            // run and second in a horizontal one.
            cells.push_back(run.vertical ? Position{i, run.line} : Position{run.line, i});
            if (i == run.to) {
                break;
            }
        }
    }
    return cells;
}

// The box and settings for one drawShadow call, with the cells it should paint. An empty run list
// means that nothing may be stored at all.
struct ShadowCase {
    const char* name;
    int16_t top, left, bottom, right;
    uint16_t position;
    uint8_t doubleWidth;
    std::vector<Run> runs;
};

class ShadowTest : public box_testing::ScreenTest {
protected:
    // Draws on the letter pattern and checks exactly the listed cells, in the listed order, got
    // the shadow attribute over their old characters, and nothing else changed.
    void expectShadow(const ShadowCase& c) {
        SCOPED_TRACE(c.name);
        start({}, true);
        fillPattern();
        shadowSettings.shadowPosition = c.position;
        shadowSettings.doubleWidth = c.doubleWidth;
        // Taken after the pattern and before the drawing, so that the comparison further down
        // shows what the drawing alone changed.
        const std::vector<uint16_t> before = screen();
        // Stores made while the test sets itself up must not count as shadow cells.
        pc->clearLog();
        drawShadow(c.top, c.left, c.bottom, c.right);

        const std::vector<Position> expected = expand(c.runs);
        // The list comparison catches a wrong order or a cell stored twice, which the set
        // comparison after it cannot see. That one looks at the screen's contents instead of the
        // log.
        EXPECT_EQ(storedCells(), expected);
        EXPECT_EQ(changedSince(before), std::set<Position>(expected.begin(), expected.end()));
        for (const Position& p : expected) {
            // The attribute is the high byte and the character the low one: a pattern cell holding
            // character 41h has to become 0841h, whatever its attribute was.
            EXPECT_EQ(cell(p.first, p.second), (0x0800 | (patternCell(p.first, p.second) & 0xFF)));
        }
        expectAccessesInsideScreen();
    }
};

TEST_F(ShadowTest, EveryPositionAroundRows5To8Columns10To15) {
    // Positions lie as on a numeric keypad: 1 is below left, 9 above right, and 5 the box's own
    // place. A corner position moves the box one row and one column, or two columns when doubled,
    // and paints what sticks out. For 1 doubled, columns 10-15 move to 8-13, leaving columns 9 and
    // 8 beside the box and columns 10-13 below it. Positions 2, 4, 6 and 8 paint one strip as long
    // as the box's side and ignore doubling. The order of the runs is part of the expectation.
    const ShadowCase cases[] = {
        {"1", 5, 10, 8, 15, 1, 0, {column(9, 6, 9), row(9, 10, 14)}},
        {"1 double", 5, 10, 8, 15, 1, 1, {column(9, 6, 9), column(8, 6, 9), row(9, 10, 13)}},
        {"2", 5, 10, 8, 15, 2, 0, {row(9, 10, 15)}},
        {"2 double", 5, 10, 8, 15, 2, 1, {row(9, 10, 15)}},
        {"3", 5, 10, 8, 15, 3, 0, {column(16, 6, 9), row(9, 15, 11)}},
        {"3 double", 5, 10, 8, 15, 3, 1, {column(17, 6, 9), column(16, 6, 9), row(9, 15, 12)}},
        {"4", 5, 10, 8, 15, 4, 0, {column(9, 5, 8)}},
        {"4 double", 5, 10, 8, 15, 4, 1, {column(9, 5, 8)}},
        {"5", 5, 10, 8, 15, 5, 0, {}},
        {"5 double", 5, 10, 8, 15, 5, 1, {}},
        {"6", 5, 10, 8, 15, 6, 0, {column(16, 5, 8)}},
        {"6 double", 5, 10, 8, 15, 6, 1, {column(16, 5, 8)}},
        {"7", 5, 10, 8, 15, 7, 0, {column(9, 4, 7), row(4, 10, 14)}},
        {"7 double", 5, 10, 8, 15, 7, 1, {column(8, 4, 7), column(9, 4, 7), row(4, 10, 13)}},
        {"8", 5, 10, 8, 15, 8, 0, {row(4, 10, 15)}},
        {"8 double", 5, 10, 8, 15, 8, 1, {row(4, 10, 15)}},
        {"9", 5, 10, 8, 15, 9, 0, {row(4, 11, 15), column(16, 4, 7)}},
        {"9 double", 5, 10, 8, 15, 9, 1, {row(4, 12, 15), column(17, 4, 7), column(16, 4, 7)}},
    };
    for (const ShadowCase& c : cases) {
        expectShadow(c);
    }
}

TEST_F(ShadowTest, ClipsAtTheScreensEdges) {
    // Corners are sorted and cut to the screen before the shadow is placed. With -3,-3 to 2,4 and
    // position 3 the box becomes 0,0 to 2,4, so the column starts at row 1; an uncut box would
    // start it at row 0. Strips are then clipped one by one: in "1 double, one column left" column
    // -1 is dropped, yet the row still ends at column 3, as for a full double shadow. Where a
    // double shift is as wide as the box or wider, the horizontal strip is empty.
    const ShadowCase cases[] = {
        // corners
        {"top-left, 7", 0, 0, 3, 5, 7, 0, {}},
        {"top-left, 1", 0, 0, 3, 5, 1, 0, {row(4, 0, 4)}},
        {"top-right, 9", 0, 70, 3, 79, 9, 1, {}},
        {"top-right, 7 double", 0, 70, 3, 79, 7, 1, {column(68, 0, 2), column(69, 0, 2)}},
        {"bottom-left, 1", 20, 0, 24, 5, 1, 1, {}},
        {"bottom-left, 3", 20, 0, 24, 5, 3, 0, {column(6, 21, 24)}},
        {"bottom-right, 3", 20, 70, 24, 79, 3, 1, {}},
        {"bottom-right, 2", 20, 70, 24, 79, 2, 0, {}},
        {"bottom-right, 8", 20, 70, 24, 79, 8, 0, {row(19, 70, 79)}},
        // the listed edge cases
        {"3 double, second column off screen", 20, 70, 24, 78, 3, 1, {column(79, 21, 24)}},
        {"1 double, one column left", 0, 1, 3, 5, 1, 1, {column(0, 1, 4), row(4, 1, 3)}},
        {"9 at the top", 0, 10, 3, 20, 9, 0, {column(21, 0, 2)}},
        {"7 from row 1", 1, 3, 1, 8, 7, 0, {column(2, 0, 0), row(0, 3, 7)}},
        {"3 in the last column", 5, 79, 8, 79, 3, 0, {}},
        {"3 double, one cell", 5, 10, 5, 10, 3, 1, {column(12, 6, 6), column(11, 6, 6)}},
        {"9 double, two columns", 5, 10, 8, 11, 9, 1, {column(13, 4, 7), column(12, 4, 7)}},
        // one column and one cell
        {"one column, 3", 5, 10, 8, 10, 3, 0, {column(11, 6, 9)}},
        {"one column, 1 double", 5, 10, 8, 10, 1, 1, {column(9, 6, 9), column(8, 6, 9)}},
        {"one column, 2", 5, 10, 8, 10, 2, 0, {row(9, 10, 10)}},
        {"one cell, 9", 5, 10, 5, 10, 9, 0, {column(11, 4, 4)}},
        {"one cell, 8", 5, 10, 5, 10, 8, 1, {row(4, 10, 10)}},
        {"one cell in the last row, 1", 24, 10, 24, 10, 1, 0, {}},
        {"one cell in row 0, 7 double", 0, 10, 0, 10, 7, 1, {}},
        {"two columns, 1 double", 5, 10, 8, 11, 1, 1, {column(9, 6, 9), column(8, 6, 9)}},
        // reversed and out-of-screen coordinates
        {"reversed", 8, 15, 5, 10, 1, 0, {column(9, 6, 9), row(9, 10, 14)}},
        {"reversed, 9 double",
         8,
         15,
         5,
         10,
         9,
         1,
         {row(4, 12, 15), column(17, 4, 7), column(16, 4, 7)}},
        {"negative corner", -3, -3, 2, 4, 3, 0, {column(5, 1, 3), row(3, 4, 1)}},
        {"beyond and reversed", 30, 100, 20, 70, 1, 0, {column(69, 21, 24)}},
        {"extremes", -32768, 32767, 32767, -32768, 6, 0, {}},
    };
    for (const ShadowCase& c : cases) {
        expectShadow(c);
    }
}

TEST_F(ShadowTest, TheWholeScreenCastsNoShadow) {
    // The range runs one past each end of 1 to 9, so positions that draw nothing anywhere are
    // covered along with the real ones.
    for (uint16_t position = 0; position <= 10; ++position) {
        for (uint8_t d : {0, 1}) {
            // These corners are cut to the full 25 by 80 screen, which leaves every strip outside
            // it.
            expectShadow({"whole screen", -5, -5, 100, 200, position, d, {}});
        }
    }
}

TEST_F(ShadowTest, PositionsOutsideOneToNineDrawNothing) {
    // 5 is in the list although it lies between one and nine, since a shadow in the box's own
    // place would be hidden. The large values are the biggest signed and unsigned 16-bit numbers.
    for (uint16_t position : {0, 5, 10, 11, 0x7FFF, 0xFFFF}) {
        expectShadow({"no such position", 5, 10, 8, 15, position, 0, {}});
    }
}

// Rectangle rows 5-8, columns 10-15, position 1: vertical strip column 9 rows 6-9, horizontal
// strip row 9 columns 10-14.
struct CharacterCase {
    const char* name;
    uint16_t attribute;
    // FFh keeps the character already on the screen; the same holds for verticalChar.
    uint8_t horizontalChar;
    uint8_t verticalChar;
    int horizontalResult;  // -1: the screen's character
    int verticalResult;
    // The attribute byte expected in the cells, which is the low byte of the 16-bit setting.
    uint8_t attributeResult;
};

TEST_F(ShadowTest, CharacterRules) {
    // An attribute above FFh together with horizontal character 0 turns both strips into blanks,
    // even when a vertical character is chosen: FFFFh with 0 and B2h gives 20h in both. Either
    // condition alone does not: 70h with 0 stores character 0, and 100h with 41h stores 41h.
    const CharacterCase cases[] = {
        {"initial", 0x08, 0xFF, 0xFF, -1, -1, 0x08},
        {"chosen characters", 0x70, 0xB1, 0xB2, 0xB1, 0xB2, 0x70},
        {"horizontal keeps, vertical DBh", 0x08, 0xFF, 0xDB, -1, 0xDB, 0x08},
        {"170h with character 0: blanks", 0x170, 0x00, 0xFF, 0x20, 0x20, 0x70},
        {"FFFFh with character 0: blanks", 0xFFFF, 0x00, 0xB2, 0x20, 0x20, 0xFF},
        {"70h with character 0", 0x70, 0x00, 0xFF, 0x00, -1, 0x70},
        {"100h with another character", 0x100, 0x41, 0x00, 0x41, 0x00, 0x00},
    };
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        fillPattern();
        shadowSettings.shadowAttribute = c.attribute;
        shadowSettings.horizontalChar = c.horizontalChar;
        shadowSettings.verticalChar = c.verticalChar;
        // Copied before the drawing, because the blanks of the special case must not be written
        // back into the settings, where they would change the next shadow.
        const ShadowSettings settings = shadowSettings;
        drawShadow(5, 10, 8, 15);
        // Builds the whole cell: attribute 70h with character B1h gives 70B1h, and a character of
        // -1 takes the pattern's own.
        auto expected = [&](int r, int col, int character) {
            const int ch = character < 0 ? (patternCell(r, col) & 0xFF) : character;
            return static_cast<uint16_t>(c.attributeResult << 8 | ch);
        };
        for (int r = 6; r <= 9; ++r) {
            EXPECT_EQ(cell(r, 9), expected(r, 9, c.verticalResult)) << "row " << r;
        }
        for (int col = 10; col <= 14; ++col) {
            EXPECT_EQ(cell(9, col), expected(9, col, c.horizontalResult)) << "column " << col;
        }
        EXPECT_EQ(shadowSettings.horizontalChar, settings.horizontalChar);
        EXPECT_EQ(shadowSettings.shadowAttribute, settings.shadowAttribute);
    }
}

TEST_F(ShadowTest, GoldenRowsOfAChosenShadow) {
    // An 'A' in the vertical strip with an attribute unlike the shadow's: the letter must stay
    // while 1Eh gives way to 70h.
    setCell(8, 9, 0x1E41);
    shadowSettings.shadowAttribute = 0x70;
    shadowSettings.horizontalChar = 0xB0;
    drawShadow(5, 10, 8, 15);
    // Columns 8 to 11: only column 9 belongs to the shadow. Columns 10 and 11 are inside the box,
    // which the shadow leaves alone.
    EXPECT_EQ(hexRow(8, 8, 11), "0720 7041 0720 0720");
    // The corner at column 9 belongs to the vertical strip, so it keeps its blank; B0h fills
    // columns 10 to 14, and column 15 stays clear.
    EXPECT_EQ(hexRow(9, 8, 16), "0720 7020 70B0 70B0 70B0 70B0 70B0 0720 0720");
}

TEST_F(ShadowTest, SwitchedOffDrawsNothingAndLeavesTheVideoStateAlone) {
    // The return value is the setting before the call, here the initial 1.
    EXPECT_EQ(setShadowEnabled(0), 1);
    pc->setLogging(true);
    drawShadow(5, 10, 8, 15);
    EXPECT_TRUE(pc->log().empty());
    // The switch has to be tested before anything that sets up the video state.
    EXPECT_EQ(videoState.initialised, 0);
    // Only exactly 1 draws.
    EXPECT_EQ(setShadowEnabled(2), 0);
    drawShadow(5, 10, 8, 15);
    EXPECT_TRUE(pc->log().empty());
    // The next call still returns 2, which shows that -2 was not stored.
    EXPECT_EQ(setShadowEnabled(-2), 2);  // a query
    EXPECT_EQ(setShadowEnabled(-5), 2);
    // Only -2 is special among the negatives tried here; -5 is stored like any other value.
    EXPECT_EQ(shadowSettings.shadowEnabled, -5);
}

struct TypeCase {
    const char* name;
    int16_t position;
    int16_t attribute;
    const char* characters;
    ShadowSettings result;
};

// Leaves shadowEnabled at its default, so the test below checks that field by itself and not
// against the result.
ShadowSettings look(uint16_t position, uint16_t attribute, uint8_t h, uint8_t v, uint8_t d) {
    ShadowSettings s;
    s.shadowPosition = position;
    s.shadowAttribute = attribute;
    s.horizontalChar = h;
    s.verticalChar = v;
    s.doubleWidth = d;
    return s;
}

TEST_F(ShadowTest, SetShadowType) {
    // -2 selects the default, position 1 or attribute 8, while 0 and other negatives are stored as
    // they are, -1 becoming FFFFh. The string supplies horizontal character, vertical character
    // and double width in turn; those it lacks become 0. A null string resets all five fields
    // compared with the result, whatever the numbers say.
    const TypeCase cases[] = {
        {"no string resets", 3, 112, nullptr, look(1, 8, 0xFF, 0xFF, 0)},
        {"defaults, two characters", -2, -2, "ab", look(1, 8, 'a', 'b', 0)},
        {"defaults, three characters", -2, -2, "abc", look(1, 8, 'a', 'b', 'c')},
        {"left out", 0, 0, "ab", look(0, 0, 'a', 'b', 0)},
        {"other negatives stored", -1, -3, "\xB0\xB1\x01", look(0xFFFF, 0xFFFD, 0xB0, 0xB1, 1)},
        {"characters after the third ignored", 9, 0x170, "xyzw", look(9, 0x170, 'x', 'y', 'z')},
        {"one character", 2, 7, "x", look(2, 7, 'x', 0, 0)},
        {"empty", 2, 7, "", look(2, 7, 0, 0, 0)},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // None of these values appears in an expected result, so a field that setShadowType fails
        // to write shows up.
        shadowSettings = look(4, 0x1F, 'p', 'q', 'r');
        shadowSettings.shadowEnabled = 0;
        // An exact-size copy, followed by bytes that must not be taken.
        std::vector<char> text;
        if (c.characters != nullptr) {
            text.assign(c.characters, c.characters + std::strlen(c.characters) + 1);
            // Taking three bytes blindly from "x" would give 'x', 0 and 'X', and the double width
            // would be wrong.
            text.insert(text.end(), {'X', 'X', 'X'});
        }
        setShadowType(c.position, c.attribute, c.characters ? text.data() : nullptr);
        EXPECT_EQ(shadowSettings.shadowPosition, c.result.shadowPosition);
        EXPECT_EQ(shadowSettings.shadowAttribute, c.result.shadowAttribute);
        EXPECT_EQ(shadowSettings.horizontalChar, c.result.horizontalChar);
        EXPECT_EQ(shadowSettings.verticalChar, c.result.verticalChar);
        EXPECT_EQ(shadowSettings.doubleWidth, c.result.doubleWidth);
        // Choosing a look must not switch shadows back on, not even through the reset.
        EXPECT_EQ(shadowSettings.shadowEnabled, 0);
    }
}

TEST_F(ShadowTest, SnowCheckingKeepsTheCellsAndWaitsBeforeEachAccess) {
    // The run lists stay empty because the drawing without snow checking serves as the expected
    // result.
    const ShadowCase cases[] = {
        {"1 keeps characters", 5, 10, 8, 15, 1, 0, {}},
        {"3 double", 5, 10, 8, 15, 3, 1, {}},
        {"9 double", 5, 10, 8, 15, 9, 1, {}},
        {"7 clipped", 1, 3, 1, 8, 7, 0, {}},
    };
    for (const ShadowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // FFh makes the vertical strip read each cell before storing it, B1h lets it store without
        // reading, so both kinds of access are tried.
        for (uint8_t chosen : {0xFF, 0xB1}) {
            // Indexed by the snow setting itself: 0 without checking, 1 with it.
            std::vector<uint16_t> screens[2];
            for (int16_t snow : {0, 1}) {
                // Starting afresh for both settings gives the two screens the same background,
                // without which they could not be compared.
                start({}, true);
                fillPattern();
                shadowSettings.shadowPosition = c.position;
                shadowSettings.doubleWidth = c.doubleWidth;
                shadowSettings.verticalChar = chosen;
                setSnowCheck(snow);
                pc->clearLog();
                drawShadow(c.top, c.left, c.bottom, c.right);
                screens[snow] = screen();
                if (snow != 0) {
                    const size_t stores = storedCells().size();
                    // Kept characters cost a read and a store, chosen ones a store.
                    const size_t accesses = expectRetraceBeforeEachAccess();
                    // With no stores at all the two bounds below would hold for nothing drawn.
                    // Position 1 paints nine cells, so there between 9 and 18 accesses pass.
                    EXPECT_GT(stores, 0u);
                    EXPECT_GE(accesses, stores);
                    EXPECT_LE(accesses, 2 * stores);
                }
                expectAccessesInsideScreen();
            }
            EXPECT_EQ(screens[0], screens[1]);
        }
    }
}

}  // namespace
}  // namespace pcscreen
