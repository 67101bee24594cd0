// The text routines a freestanding program lacks: lengths, copies cut to the buffer, unsigned
// comparison, and numbers to and from text at their limits.
#include <gtest/gtest.h>
#include <pcscreen/text.h>

#include <string>

namespace pcscreen {
namespace {

// Pins down the edges of the text routines by calling them directly, with no fixture or shared
// state. Copies and number texts are tried against buffers that are just large enough, too small
// or of size zero. Parsing is tried at both ends of the 32-bit range and on malformed text, with a
// marker value in the result to show that a refusal leaves it alone.
TEST(Text, LengthCopyAndCompare) {
    EXPECT_EQ(textLength("contacts"), 8);
    EXPECT_EQ(textLength(""), 0);
    EXPECT_EQ(textLength(nullptr), 0);

    char buffer[6] = "xxxxx";
    // Six bytes hold five characters and the terminating zero, and the count returned is that of
    // the characters copied.
    EXPECT_EQ(copyText(buffer, sizeof buffer, "Ada Lovelace"), 5);
    EXPECT_STREQ(buffer, "Ada L");
    EXPECT_EQ(copyText(buffer, sizeof buffer, nullptr), 0);
    EXPECT_STREQ(buffer, "");
    buffer[0] = 'q';
    EXPECT_EQ(copyText(buffer, 0, "abc"), 0);
    EXPECT_EQ(buffer[0], 'q') << "no room, nothing written";

    EXPECT_EQ(compareText("abc", "abc"), 0);
    EXPECT_LT(compareText("abc", "abd"), 0);
    EXPECT_GT(compareText("abc", "ab"), 0);
    // 0x82 is negative where char is signed and would then sort before "z".
    EXPECT_GT(compareText("\x82", "z"), 0) << "bytes compare unsigned";
    EXPECT_EQ(compareText(nullptr, ""), 0);
}

TEST(Text, NumbersToText) {
    struct Case {
        int32_t value;
        uint16_t width;
        char pad;
        const char* want;
    };
    // The width is a minimum, so 123456 in width 2 comes out whole. Padding goes in front of the
    // sign even when it is a zero: -42 in width 5 gives "00-42".
    for (const Case& c :
         {Case{0, 0, ' ', "0"}, Case{42, 5, ' ', "   42"}, Case{-42, 5, '0', "00-42"},
          Case{7, 3, '0', "007"}, Case{123456, 2, ' ', "123456"},
          Case{-2147483647 - 1, 0, ' ', "-2147483648"},
          Case{2147483647, 12, '.', "..2147483647"}}) {
        char buffer[16];
        EXPECT_EQ(numberToText(c.value, buffer, sizeof buffer, c.width, c.pad),
                  std::string(c.want).size());
        EXPECT_STREQ(buffer, c.want) << c.value;
    }
    char small[4] = "zzz";
    EXPECT_EQ(numberToText(1234, small, sizeof small), 0);
    EXPECT_STREQ(small, "") << "too small: empty, not cut";
    // Three digits and the terminating zero fill the four bytes exactly.
    EXPECT_EQ(numberToText(123, small, sizeof small), 3);
    EXPECT_STREQ(small, "123");
}

TEST(Text, NumbersFromText) {
    struct Case {
        const char* text;
        int16_t ok;
        int32_t value;
    };
    // Blanks around a number are accepted, but not between digits or with any other character
    // after them. The negative side reaches one further than the positive, so -2147483648 parses
    // and 2147483648 does not.
    for (const Case& c :
         {Case{"0", 1, 0}, Case{"  42 ", 1, 42}, Case{"-17", 1, -17}, Case{"+5", 1, 5},
          Case{"2147483647", 1, 2147483647}, Case{"-2147483648", 1, -2147483647 - 1},
          Case{"2147483648", 0, 99}, Case{"-2147483649", 0, 99}, Case{"99999999999", 0, 99},
          Case{"", 0, 99}, Case{"-", 0, 99}, Case{"12a", 0, 99}, Case{"1 2", 0, 99},
          Case{nullptr, 0, 99}}) {
        // No accepted case has the value 99, so finding it afterwards shows that nothing was
        // stored.
        int32_t value = 99;
        EXPECT_EQ(textToNumber(c.text, value), c.ok) << (c.text ? c.text : "null");
        EXPECT_EQ(value, c.value) << (c.text ? c.text : "null");
    }
}

}  // namespace
}  // namespace pcscreen
