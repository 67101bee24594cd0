// The box engine: frames and their persistence, fill, every shape, titles, the box settings'
// entry points, the shadow call, and snow checking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "box_screen_fixture.h"
#include "core/boxes/box.h"
#include "core/boxes/box_settings.h"
#include "core/boxes/shadow_settings.h"
#include "core/video/snow_check.h"

namespace pcscreen {
namespace {

using Block = std::vector<std::string>;

// One letter per frame position, so that a golden block shows which position each cell took:
// A top-left, B top, C top-right, D right, E bottom-right, F bottom, G bottom-left, H left.
constexpr const char* letterFrame = "ABCDEFGH.";

// Draws boxes on a virtual PC and compares the resulting cells with golden blocks, hex rows or the
// order of stores in the log. The fixture builds a new machine with initial records before a test,
// and tests call start again when a case must not inherit the last frame, title or screen. Shadows
// begin switched off, so a block shows the frame and its fill alone. Titles, attributes and shadow
// settings are stored first and take effect at the next drawBox, so their order relative to start
// and to the draw matters.
class BoxTest : public box_testing::ScreenTest {
protected:
    // Shadows off unless a case switches them on.
    void SetUp() override { start(); }
    // Hides the base class's start. The shadow switch has to come after the base call, which
    // resets the records and would undo it.
    void start(const vpc::Config& config = {}, bool logging = false) {
        ScreenTest::start(config, logging);
        shadowSettings.shadowEnabled = 0;
    }

    // The block of the box and one cell around it; every other cell must still be blank.
    void expectBlock(int top, int left, int bottom, int right, const Block& expected) {
        // Where left is 0, column -1 resolves to the last cell of the row above, which is blank
        // too. The expected margin of spaces therefore holds as long as the row above the margin
        // exists, that is, top is at least 2.
        EXPECT_EQ(textBlock(top - 1, left - 1, bottom + 1, right + 1), expected);
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(); ++column) {
                const bool inside = row >= top - 1 && row <= bottom + 1 && column >= left - 1 &&
                                    column <= right + 1;
                if (!inside) {
                    // Compares the whole word, a space in attribute 07h, so a stray change of
                    // colour fails as well as a stray character.
                    EXPECT_EQ(cell(row, column), 0x0720) << row << "," << column;
                }
            }
        }
    }
};

TEST_F(BoxTest, DefaultFrameWithSpaceFill) {
    // The hex rows run from column 1 to 13, one cell beyond either side of the box, to show that
    // its neighbours stay 0720.
    drawBox(1, 2, 6, 12, nullptr, 0x1E);
    EXPECT_EQ(hexRow(1, 1, 13), "0720 1EDA 1EC4 1EC4 1EC4 1EC4 1EC4 1EC4 1EC4 1EC4 1EC4 1EBF 0720");
    for (int row = 2; row <= 5; ++row) {
        EXPECT_EQ(hexRow(row, 1, 13),
                  "0720 1EB3 1E20 1E20 1E20 1E20 1E20 1E20 1E20 1E20 1E20 1EB3 0720");
    }
    EXPECT_EQ(hexRow(6, 1, 13), "0720 1EC0 1EC4 1EC4 1EC4 1EC4 1EC4 1EC4 1EC4 1EC4 1EC4 1ED9 0720");
    EXPECT_EQ(hexRow(7, 1, 13), "0720 0720 0720 0720 0720 0720 0720 0720 0720 0720 0720 0720 0720");
    // Drawing with a null frame leaves a space in the fill position of the stored frame.
    EXPECT_EQ(boxSettings.frameString[frame::fill], 0x20);
}

// The landing rectangle is given apart from the arguments because reversed corners are swapped:
// 22,12,18,5 lands on rows 18 to 22 and columns 5 to 12.
struct ShapeCase {
    const char* name;
    int16_t top, left, bottom, right;
    int blockTop, blockLeft, blockBottom, blockRight;  // where the box lands
    Block block;                                       // with one cell around it
};

// Where borders coincide, the top and left positions win: one row shows ABBBBC with no bottom
// characters, one column shows A, H, H, G with no right-hand ones, and a single cell shows A.
TEST_F(BoxTest, EveryShape) {
    const ShapeCase cases[] = {
        {"box",
         2,
         2,
         5,
         7,
         2,
         2,
         5,
         7,
         {"        ", " ABBBBC ", " H....D ", " H....D ", " GFFFFE ", "        "}},
        {"one row", 3, 2, 3, 7, 3, 2, 3, 7, {"        ", " ABBBBC ", "        "}},
        {"one column", 2, 2, 5, 2, 2, 2, 5, 2, {"   ", " A ", " H ", " H ", " G ", "   "}},
        {"single cell", 3, 3, 3, 3, 3, 3, 3, 3, {"   ", " A ", "   "}},
        {"two rows", 2, 2, 3, 7, 2, 2, 3, 7, {"        ", " ABBBBC ", " GFFFFE ", "        "}},
        {"two columns", 2, 2, 5, 3, 2, 2, 5, 3, {"    ", " AC ", " HD ", " HD ", " GE ", "    "}},
        {"two by two", 2, 2, 3, 3, 2, 2, 3, 3, {"    ", " AC ", " GE ", "    "}},
        {"reversed",
         5,
         7,
         2,
         2,
         2,
         2,
         5,
         7,
         {"        ", " ABBBBC ", " H....D ", " H....D ", " GFFFFE ", "        "}},
        {"reversed 22,12,18,5",
         22,
         12,
         18,
         5,
         18,
         5,
         22,
         12,
         {"          ", " ABBBBBBC ", " H......D ", " H......D ", " H......D ", " GFFFFFFE ",
          "          "}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen per case, since expectBlock wants blanks outside the box and a previous
        // larger box would leave letters there.
        start();
        drawBox(c.top, c.left, c.bottom, c.right, letterFrame, 7);
        expectBlock(c.blockTop, c.blockLeft, c.blockBottom, c.blockRight, c.block);
    }
}

TEST_F(BoxTest, ClampsOntoTheScreen) {
    // The corners move to the screen edge rather than being cut off: columns 70 to 200 become 70
    // to 79 and rows -3 to 2 become 0 to 2, with A, C and E still drawn.
    drawBox(-3, 70, 2, 200, letterFrame, 7);
    EXPECT_EQ(textBlock(0, 69, 3, 79),
              Block({" ABBBBBBBBC", " H........D", " GFFFFFFFFE", "           "}));
    // The extremes span 65535, more than an int16_t can hold, so a width taken before clamping in
    // 16 bits would go wrong. The box must cover rows 0 to 24 and columns 0 to 79.
    drawBox(-32768, -32768, 32767, 32767, letterFrame, 7);
    EXPECT_EQ(textBlock(0, 0, 0, 3), Block({"ABBB"}));
    EXPECT_EQ(textBlock(24, 76, 24, 79), Block({"FFFE"}));
    EXPECT_TRUE(pc->strayStores().empty());
}

TEST_F(BoxTest, FramesOfZeroTwoEightAndNineCharactersAndWhatStays) {
    fillPattern();
    // Eight characters: a new frame, the interior untouched.
    drawBox(2, 2, 5, 7, "abcdefgh", 7);
    // The interior is read back from the same screen, so this line proves just the two sides; the
    // comparison with patternCell below shows that the interior kept its letter.
    EXPECT_EQ(textBlock(2, 2, 5, 7)[1], "h" + textBlock(3, 3, 3, 6)[0] + "d");
    EXPECT_EQ(cell(3, 3), patternCell(3, 3));
    EXPECT_EQ(textBlock(2, 2, 2, 7)[0], "abbbbc");
    EXPECT_EQ(textBlock(5, 2, 5, 7)[0], "gffffe");
    // A zero in the fill position stands for no fill.
    EXPECT_EQ(boxSettings.frameString[frame::fill], 0);

    // None: the last frame again, filled with spaces.
    start();
    drawBox(2, 2, 5, 7, "abcdefgh", 7);
    // The null frame reuses the letters a to h stored by the call before, but the interior becomes
    // spaces instead of being left alone.
    drawBox(2, 2, 5, 7, nullptr, 7);
    EXPECT_EQ(textBlock(2, 2, 5, 7), Block({"abbbbc", "h    d", "h    d", "gffffe"}));
    // An empty frame counts as none.
    drawBox(2, 2, 5, 7, letterFrame, 7);
    drawBox(2, 2, 5, 7, "", 7);
    EXPECT_EQ(textBlock(2, 2, 5, 7), Block({"ABBBBC", "H    D", "H    D", "GFFFFE"}));

    // Two: corner and top edge only; no fill.
    start();
    fillPattern();
    // The two characters replace positions 0 and 1 of the frame that start restored. The top-right
    // BF and bottom-left C0 therefore come from the default frame, while C9 and CD are new.
    drawBox(2, 2, 5, 7, "\xC9\xCD", 7);
    EXPECT_EQ(hexRow(2, 2, 4), "07C9 07CD 07CD");
    EXPECT_EQ(hexRow(2, 7, 7), "07BF");
    EXPECT_EQ(hexRow(5, 2, 2), "07C0");
    EXPECT_EQ(cell(3, 3), patternCell(3, 3));

    // Nine: the ninth character fills, in the box attribute.
    start();
    drawBox(2, 2, 5, 7, "\xC9\xCD\xBB\xBA\xBC\xCD\xC8\xBA\xB0", 0x1E);
    EXPECT_EQ(hexRow(3, 2, 7), "1EBA 1EB0 1EB0 1EB0 1EB0 1EBA");
    EXPECT_EQ(hexRow(5, 2, 7), "1EC8 1ECD 1ECD 1ECD 1ECD 1EBC");
    // Longer: characters after the ninth are not taken.
    drawBox(2, 2, 5, 7, "ABCDEFGH.XYZ", 7);
    EXPECT_EQ(textBlock(2, 2, 5, 7), Block({"ABBBBC", "H....D", "H....D", "GFFFFE"}));
}

TEST_F(BoxTest, NegativeAttributeIsTheStandardOne) {
    videoState.standardAttribute = 0x2F;
    drawBox(2, 2, 3, 4, nullptr, -1);
    EXPECT_EQ(hexRow(2, 2, 4), "2FDA 2FC4 2FBF");
    // An attribute above 255 keeps its low byte: 0x170 draws as 70.
    drawBox(2, 2, 3, 4, nullptr, 0x170);
    EXPECT_EQ(hexRow(2, 2, 4), "70DA 70C4 70BF");
}

// The block holds the box without a margin; the test adds the blank ring that expectBlock
// compares.
struct TitleCase {
    const char* name;
    const char* title;
    int16_t placement;
    int16_t top, left, bottom, right;
    Block block;  // the box itself
};

// The sign of the placement picks the border: positive top, negative bottom, zero both. 1 and -1
// centre the title, while 0, 2, 5 and -2 put it at the left. Centring gives the odd cell to the
// right: five letters in an inner width of 12 leave 7, split 3 and 4. With one row there is no
// bottom border, so -1 shows no title.
TEST_F(BoxTest, TitlesInEveryPlacement) {
    const TitleCase cases[] = {
        {"centred, width 11",
         "Title",
         1,
         2,
         0,
         4,
         12,
         {"ABBBTitleBBBC", "H...........D", "GFFFFFFFFFFFE"}},
        {"centred, odd leftover right",
         "Title",
         1,
         2,
         0,
         4,
         13,
         {"ABBBTitleBBBBC", "H............D", "GFFFFFFFFFFFFE"}},
        {"bottom centred",
         "Title",
         -1,
         2,
         0,
         4,
         12,
         {"ABBBBBBBBBBBC", "H...........D", "GFFFTitleFFFE"}},
        {"both left", "Title", 0, 2, 0, 4, 12, {"ATitleBBBBBBC", "H...........D", "GTitleFFFFFFE"}},
        {"top left", "Title", 2, 2, 0, 4, 12, {"ATitleBBBBBBC", "H...........D", "GFFFFFFFFFFFE"}},
        {"top left, 5",
         "Title",
         5,
         2,
         0,
         4,
         12,
         {"ATitleBBBBBBC", "H...........D", "GFFFFFFFFFFFE"}},
        {"bottom left",
         "Title",
         -2,
         2,
         0,
         4,
         12,
         {"ABBBBBBBBBBBC", "H...........D", "GTitleFFFFFFE"}},
        {"cut to the inner width", "Seventeen letters", 1, 2, 0, 3, 7, {"ASeventC", "GFFFFFFE"}},
        {"cut, both borders", "Seventeen letters", 0, 2, 0, 3, 7, {"ASeventC", "GSeventE"}},
        {"exactly the inner width", "Title", 1, 2, 0, 3, 6, {"ATitleC", "GFFFFFE"}},
        {"one row, both", "Title", 0, 2, 0, 2, 12, {"ATitleBBBBBBC"}},
        {"one row, bottom", "Title", -1, 2, 0, 2, 12, {"ABBBBBBBBBBBC"}},
        {"two columns", "Title", 0, 2, 0, 4, 1, {"AC", "HD", "GE"}},
        {"one column", "Title", 0, 2, 0, 4, 0, {"A", "H", "G"}},
        {"empty title", "", 0, 2, 0, 3, 6, {"ABBBBBC", "GFFFFFE"}},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // The title must be set after start, which resets the records, and before drawBox, which
        // takes it from there.
        setBoxTitle(c.title, c.placement, 7);
        drawBox(c.top, c.left, c.bottom, c.right, letterFrame, 7);
        const int top = c.top;
        // The far edges follow from the expected picture: three lines of 13 characters at row 2,
        // column 0 end at row 4, column 12.
        const int bottom = c.top + static_cast<int>(c.block.size()) - 1;
        const int right = c.left + static_cast<int>(c.block[0].size()) - 1;
        expectBlock(top, c.left, bottom, right, [&] {
            Block around{std::string(c.block[0].size() + 2, ' ')};
            for (const std::string& line : c.block) {
                around.push_back(" " + line + " ");
            }
            // The bottom margin equals the top one. Pushing a copy of the vector's own element is
            // allowed even if the push reallocates.
            around.push_back(around[0]);
            return around;
        }());
    }
}

TEST_F(BoxTest, TitleAttribute) {
    setBoxTitle("Hi", 0, 0x4F);
    // The inner width is 3 and the title has 2 letters, so the third cell keeps the border's C4 in
    // the box attribute 1E, while the letters take 4F.
    drawBox(2, 1, 3, 5, nullptr, 0x1E);
    EXPECT_EQ(hexRow(2, 1, 5), "1EDA 4F48 4F69 1EC4 1EBF");
    EXPECT_EQ(hexRow(3, 1, 5), "1EC0 4F48 4F69 1EC4 1ED9");

    // A negative attribute takes the standard attribute when the title is set.
    videoState.standardAttribute = 0x1F;
    setBoxTitle("Hi", 1, -1);
    // Changing the standard attribute between setting the title and drawing tells the two moments
    // apart: 1F in the drawn title shows that the value was resolved by the setter.
    videoState.standardAttribute = 0x70;
    drawBox(2, 1, 3, 5, nullptr, 0x1E);
    EXPECT_EQ(hexRow(2, 1, 5), "1EDA 1F48 1F69 1EC4 1EBF");
    EXPECT_EQ(boxSettings.titleAttribute, 0x1F);
    setBoxTitle("Hi", 1, 0x123);
    EXPECT_EQ(boxSettings.titleAttribute, 0x23);
}

TEST_F(BoxTest, TitleSetterAndGetter) {
    char buffer[titleCapacity + 8];
    setBoxTitle("Lettings", 2, 7);
    EXPECT_STREQ(getBoxTitle(buffer), "Lettings");
    EXPECT_EQ(boxSettings.titleLength, 8);
    EXPECT_EQ(boxSettings.titlePlacement, 2);

    // Null changes nothing, placement and attribute included.
    setBoxTitle(nullptr, -1, 0x4F);
    EXPECT_STREQ(getBoxTitle(buffer), "Lettings");
    EXPECT_EQ(boxSettings.titlePlacement, 2);
    EXPECT_EQ(boxSettings.titleAttribute, 7);

    // A shorter title replaces a longer one.
    setBoxTitle("Lets", 1, 7);
    EXPECT_STREQ(getBoxTitle(buffer), "Lets");

    // Long titles keep their first 130 characters; an exact-size text is not read past.
    for (size_t length : {129u, 130u, 131u, 200u}) {
        SCOPED_TRACE(length);
        // The buffer has room for the text and its terminator and nothing more, so a memory
        // checker can report a read beyond them.
        std::vector<char> text(length + 1, 'x');
        text[length] = 0;
        setBoxTitle(text.data(), 1, 7);
        const size_t kept = length < 130 ? length : 130;
        EXPECT_EQ(boxSettings.titleLength, kept);
        EXPECT_EQ(std::string(getBoxTitle(buffer)), std::string(kept, 'x'));
        // The terminator sits right after the kept characters, at index 130 for the longest
        // titles, so the text array needs 131 bytes.
        EXPECT_EQ(boxSettings.titleText[kept], 0);
    }
}

TEST_F(BoxTest, FrameSetterAndGetter) {
    char buffer[frame::size + 1];
    // The stored frame reads as eight characters because the initial fill is zero, which ends the
    // string.
    EXPECT_STREQ(getBoxFrame(buffer), "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3");
    // A short frame overwrites the leading positions and leaves the rest, so x and y replace the
    // corner and top edge while the other six stay.
    setBoxFrame("xy");
    EXPECT_STREQ(getBoxFrame(buffer), "xy\xBF\xB3\xD9\xC4\xC0\xB3");
    setBoxFrame(nullptr);
    EXPECT_STREQ(getBoxFrame(buffer), "xy\xBF\xB3\xD9\xC4\xC0\xB3");
    setBoxFrame("");
    EXPECT_STREQ(getBoxFrame(buffer), "xy\xBF\xB3\xD9\xC4\xC0\xB3");
    setBoxFrame("123456789ABC");
    EXPECT_STREQ(getBoxFrame(buffer), "123456789");
    // The next box decides the fill anew; the frame characters stay.
    drawBox(2, 2, 4, 4, "12345678", 7);
    EXPECT_STREQ(getBoxFrame(buffer), "12345678");
    EXPECT_EQ(textBlock(3, 2, 3, 4), Block({"8 4"}));
}

TEST_F(BoxTest, ShadowLastWithTheClampedRectangle) {
    start({}, true);
    shadowSettings.shadowEnabled = 1;
    drawBox(22, 12, 18, 5, letterFrame, 7);
    std::vector<box_testing::Position> stores = storedCells();
    // Frame first, then the default shadow: column 4, rows 19-23; row 23, columns 5-11.
    std::vector<box_testing::Position> shadow;
    for (int row = 19; row <= 23; ++row) {
        shadow.push_back({row, 4});
    }
    for (int column = 5; column <= 11; ++column) {
        shadow.push_back({23, column});
    }
    // An assertion rather than an expectation, because stepping back from the end by more stores
    // than there are would form an invalid iterator.
    ASSERT_GE(stores.size(), shadow.size());
    EXPECT_EQ(std::vector<box_testing::Position>(stores.end() - shadow.size(), stores.end()),
              shadow);
    EXPECT_EQ(cell(23, 4), 0x0820);

    // shadowEnabled other than 0 and 1: the box asks, the shadow engine declines.
    start({}, true);
    shadowSettings.shadowEnabled = 2;
    drawBox(2, 2, 4, 4, letterFrame, 7);
    // Nine stores are the 3 by 3 box, one per cell with the fill included, so nothing was stored
    // for a shadow.
    EXPECT_EQ(storedCells().size(), 9u);
}

TEST_F(BoxTest, SnowCheckingStoresTheSameCells) {
    // The four boxes differ in the path they take: a filled box, one clamped at the right edge, a
    // single row without fill and a single column. The title is set in here because start, run
    // before each draw, resets it.
    auto draw = [](bool withTitle) {
        if (withTitle) {
            setBoxTitle("Snow", 0, 0x4F);
        }
        drawBox(1, 2, 6, 12, nullptr, 0x1E);
        drawBox(8, 70, 12, 90, letterFrame, 0x30);
        drawBox(14, 3, 14, 9, "abcdefgh", 7);
        drawBox(3, 40, 7, 40, nullptr, 7);
    };
    for (bool withTitle : {false, true}) {
        SCOPED_TRACE(withTitle ? "titled" : "plain");
        std::vector<uint16_t> screens[2];
        for (int16_t snow : {0, 1}) {
            // The order counts: start switches shadows off, so they are enabled after it, and the
            // log is cleared last so that the checks see the drawing alone.
            start({}, true);
            fillPattern();
            shadowSettings.shadowEnabled = 1;
            shadowSettings.shadowPosition = 3;
            setSnowCheck(snow);
            pc->clearLog();
            draw(withTitle);
            screens[snow] = screen();
            if (snow != 0) {
                // The shadows keep the screen's characters: a read and a store per cell.
                EXPECT_GT(expectRetraceBeforeEachAccess(), storedCells().size());
            }
            expectAccessesInsideScreen();
        }
        // Both runs begin from the same letter pattern, so the screens can differ only through the
        // snow setting.
        EXPECT_EQ(screens[0], screens[1]);
    }
}

}  // namespace
}  // namespace pcscreen
