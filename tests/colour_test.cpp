// Colour strings, component extraction and the standard attribute.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/colour/colour_string.h"
#include "core/colour/extract_component.h"
#include "core/colour/standard_attribute.h"
#include "core/video/video_state.h"

namespace pcscreen {
namespace {

// A colour string and the attribute byte it should give: foreground in bits 0-2, bright in bit 3,
// background in bits 4-6 and blinking in bit 7.
struct ColourCase {
    const char* text;
    int16_t attribute;
};

TEST(ColourStringTest, ConvertsColourStrings) {
    // Letters combine within a half, in either case: in *+GR/BG, G and R make 6, + adds 8, BG
    // gives 0x30 and * adds 0x80, which makes 0xBE. The marks count in either half, as W+/B* shows
    // with 0x9F. The second half ends at the next slash and not at a comma, so w/n,w/n takes "n,w"
    // as background and gives 0x77, while R/B/G drops its G.
    const ColourCase cases[] = {
        {"W/B", 0x17},
        {"N/W", 0x70},
        {"w/n", 0x07},
        {"+W/N", 0x0F},
        {"+GR/B", 0x1E},
        {"+BG/B", 0x1B},
        {"+BR/B", 0x1D},
        {"+W/BR", 0x5F},
        {"+GR/BG", 0x3E},
        {"+BG/BR", 0x5B},
        {"+r/r", 0x4C},
        {"n/bg", 0x30},
        {"bg+/n", 0x0B},
        {"W+/W", 0x7F},
        {"*+GR/BG", 0xBE},
        {"w+*/r", 0xCF},
        {"   n/w", 0x70},
        {"/W", 0x70},
        {"W/", 0x07},
        {"/N", 0x00},
        {"n/w,n/w", 0x70},
        {"w/n,w/n", 0x77},
        {"W/N,N/W,N,N,N/W", 0x07},
        {"I", 0x70},
        {"U", 0x01},
        {"X", 0x00},
        {"+I", 0x78},
        {"RI", 0x70},
        {"W/I", 0x07},
        {"B/U", 0x11},
        {"XW/B", 0x10},
        {"WX/B", 0x10},
        {"U+W/B", 0x11},
        {"W+/B*", 0x9F},
        {"R/B/G", 0x14},
        {"", 0x00},
        {"/", 0x00},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(colourToAttribute(c.text), c.attribute) << '"' << c.text << '"';
    }
}

TEST(ColourStringTest, NullStringGivesZero) {
    EXPECT_EQ(colourToAttribute(nullptr), 0);
}

// A half keeps its first 63 characters: a letter in the 64th place is not read.
TEST(ColourStringTest, LongHalvesAreCutAt63Characters) {
    const std::string blanks62(62, ' ');
    // Behind 62 blanks the letter is the 63rd character of its half and still counts. The extra
    // blank in the next line makes it the 64th.
    EXPECT_EQ(colourToAttribute((blanks62 + "W/" + blanks62 + "B").c_str()), 0x17);
    EXPECT_EQ(colourToAttribute((blanks62 + " W/" + blanks62 + " B").c_str()), 0x00);
    // The 5000 Ns add no colour and push W and R far beyond the cut, so both halves come out as 0.
    const std::string huge(5000, 'N');
    EXPECT_EQ(colourToAttribute((huge + "W/" + huge + "R").c_str()), 0x00);
}

// The bits for + and * (0x88) stay in place for either half, and the colour alone moves up by four
// bits: GR is 0x06 in the foreground and 0x60 in the background.
TEST(ColourStringTest, ParseHalfMovesTheBackgroundColourOnly) {
    EXPECT_EQ(parseColourHalf("+*GR", foregroundHalf), 0x8E);
    EXPECT_EQ(parseColourHalf("+*GR", backgroundHalf), 0xE8);
    EXPECT_EQ(parseColourHalf("GR", 7), 0x60);  // any value but 1 is the background
}

// Components are numbered from 1; zero, a negative number or one past the last gives an empty
// string.
struct ComponentCase {
    const char* source;
    const char* separator;
    int16_t n;
    const char* expected;
};

TEST(ExtractComponentTest, ThreeSeparatorModes) {
    // With two different characters, component n starts behind the nth opening one and runs to the
    // next closing one, without regard to nesting: (a(b)c) gives "a(b" and then "b". An unclosed
    // last component, as in (a)(bc)(d, runs to the end of the source.
    const ComponentCase cases[] = {
        // One separator character.
        {"abc/def/ghi", "/", 1, "abc"},
        {"abc/def/ghi", "/", 2, "def"},
        {"abc/def/ghi", "/", 3, "ghi"},
        {"abc/def/ghi", "/", 4, ""},
        {"/abc", "/", 1, ""},
        {"/abc", "/", 2, "abc"},
        {"a//b", "/", 2, ""},
        {"a//b", "/", 3, "b"},
        {"abc", "/", 0, ""},
        {"abc", "/", -3, ""},
        {"abc", "", 1, ""},
        {"", "/", 1, ""},
        // The character given twice: components enclosed by it.
        {"|one| |two| |three|", "||", 1, "one"},
        {"|one| |two| |three|", "||", 2, "two"},
        {"|one| |two| |three|", "||", 3, "three"},
        {"|one| |two| |three|", "||", 4, ""},
        {"one| |two|", "||", 1, "one"},
        {"one| |two|", "||", 2, "two"},
        // Opening and closing characters.
        {"(a)(bc)(d", "()", 1, "a"},
        {"(a)(bc)(d", "()", 2, "bc"},
        {"(a)(bc)(d", "()", 3, "d"},
        {"x(a)y(b)", "()", 2, "b"},
        {"(a(b)c)", "()", 1, "a(b"},
        {"(a(b)c)", "()", 2, "b"},
        {"(a)", "()", 2, ""},
        {"(a)(b)", "()x", 2, "b"},  // only the first two characters of the separator count
        {"abc/def", "/", 32767, ""},
    };
    for (const ComponentCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << '"' << c.source << "\" \"" << c.separator << "\" " << c.n);
        char destination[16];
        // The filler makes a missing terminator visible, since zeros left on the stack could hide
        // it.
        std::memset(destination, 'Z', sizeof destination);
        EXPECT_EQ(extractComponent(c.source, c.separator, c.n, destination, sizeof destination),
                  destination);
        EXPECT_STREQ(destination, c.expected);
    }
}

TEST(ExtractComponentTest, CutsAtTheCapacityAndNeverWritesPastIt) {
    char buffer[8];
    std::memset(buffer, 'Z', sizeof buffer);
    // The capacity includes the terminator: 4 leaves room for "abc" and its zero, and the bytes
    // from index 4 on must keep their filler.
    extractComponent("abcdefghij/k", "/", 1, buffer, 4);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(std::string(buffer + 4, 4), "ZZZZ");

    std::memset(buffer, 'Z', sizeof buffer);
    // With capacity 0 there is no room even for the terminator, so the buffer must stay untouched.
    extractComponent("abc", "/", 1, buffer, 0);
    EXPECT_EQ(buffer[0], 'Z');
    extractComponent(nullptr, "/", 1, buffer, 1);
    EXPECT_EQ(buffer[0], 0);
    // Put back so that the next check cannot pass on the zero written by the call before.
    buffer[0] = 'Z';
    extractComponent("abc", nullptr, 1, buffer, 1);
    EXPECT_EQ(buffer[0], 0);
}

TEST(StandardAttributeTest, ReturnsThePreviousValueAndNegativeOnlyReads) {
    // videoState is shared by the whole program. It is reset here and again at the end, so the
    // result depends on no earlier test and changes no later one.
    videoState = VideoState{};
    EXPECT_EQ(setStandardAttribute(-2), 7);
    EXPECT_EQ(setStandardAttribute(0x1E), 7);
    EXPECT_EQ(setStandardAttribute(-1), 0x1E);
    EXPECT_EQ(setStandardAttribute(300), 0x1E);
    // Getting 300 back shows that the value was not cut to a byte, which would have made it 44.
    EXPECT_EQ(setStandardAttribute(0), 300);  // stored whole
    EXPECT_EQ(videoState.standardAttribute, 0);
    videoState = VideoState{};
}

}  // namespace
}  // namespace pcscreen
