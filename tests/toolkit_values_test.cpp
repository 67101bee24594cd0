// Numbers with decimals, money and dates to and from text, in tables: what parses and to what,
// what is refused rather than cut, leap days; the text builder and the compare without case.
#include <gtest/gtest.h>
#include <pcscreen/text.h>
#include <pcscreen/values.h>

#include <string>

namespace pcscreen {
namespace {

// Runs the value routines over tables of texts, checking both the result code and what is left in
// the output. Decimals and money are whole numbers counted in their smallest unit, and the parsed
// decimal goes straight back through the formatter, so one row covers both directions. Dates are
// checked against the calendar and against their fixed layout. The text builder and the comparison
// without case follow at the end, each with its own small examples.
struct DecimalCase {
    const char* text;
    uint8_t width;
    uint8_t decimals;
    bool parses;
    // Scaled by the decimals of the format, not of the text: "12.5" with two decimals is 1250, and
    // "-3" with one is -30.
    int32_t value;
    const char* formatted;  // formatDecimal of the value in the same format
};

TEST(Values, DecimalsParseWholeOrNotAtAll) {
    // The width counts the sign and the point, so "-9999.99" just fills 8 and "-99999.99" is
    // refused. It is measured without needless leading zeros, which lets "012345.67" through. A
    // wide enough format does not help a value past 32 bits, as 2147483648 in width 11 shows.
    const DecimalCase cases[] = {
        {"12.5", 8, 2, true, 1250, "   12.50"},
        {" 12.50 ", 8, 2, true, 1250, "   12.50"},
        {"-3", 5, 1, true, -30, " -3.0"},
        {"0.05", 4, 2, true, 5, "0.05"},
        {".5", 4, 1, true, 5, " 0.5"},
        {"99999.99", 8, 2, true, 9999999, "99999.99"},
        {"012345.67", 8, 2, true, 1234567, "12345.67"},  // a leading zero: normalised
        {"123456.78", 8, 2, false, 0, ""},               // wider than 8.2: refused, never cut
        {"-9999.99", 8, 2, true, -999999, "-9999.99"},
        {"-99999.99", 8, 2, false, 0, ""},
        {"1.234", 8, 2, false, 0, ""},  // more decimals than it holds: not rounded
        {"1.", 8, 2, true, 100, "    1.00"},
        {"42", 3, 0, true, 42, " 42"},
        {"2147483647", 10, 0, true, 2147483647, "2147483647"},
        {"2147483648", 11, 0, false, 0, ""},
        {"", 8, 2, false, 0, ""},
        {".", 8, 2, false, 0, ""},
        {"1,5", 8, 2, false, 0, ""},
        {"1 5", 8, 2, false, 0, ""},
        {"--1", 8, 2, false, 0, ""},
    };
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberFormat format{c.width, c.decimals};
        // No row expects -77, so it tells an untouched result from a parsed one.
        int32_t value = -77;
        EXPECT_EQ(parseDecimal(c.text, format, value), c.parses ? 1 : 0);
        EXPECT_EQ(value, c.parses ? c.value : -77) << "untouched when refused";
        if (c.parses) {
            char out[16];
            EXPECT_EQ(formatDecimal(value, format, out, sizeof out),
                      std::string(c.formatted).size());
            EXPECT_STREQ(out, c.formatted);
        }
    }
}

TEST(Values, FormattingRefusesWhatItCannotHoldWhole) {
    // Starts non-empty, so the empty text checked below must have been written by the refused
    // call.
    char out[16] = "x";
    EXPECT_EQ(formatDecimal(123456, {5, 2}, out, sizeof out), 0) << "1234.56 is wider than 5";
    EXPECT_STREQ(out, "");
    // The text would be "0.05", four characters that fit the format, but it needs a fifth byte.
    EXPECT_EQ(formatDecimal(5, {4, 2}, out, 4), 0) << "no room for the terminating zero";
    // The lowest 32-bit value takes ten digits and a sign, exactly the width of 11.
    EXPECT_EQ(formatDecimal(-2147483647 - 1, {11, 0}, out, sizeof out), 11);
    EXPECT_STREQ(out, "-2147483648");
}

TEST(Values, MoneyIsPoundsAndPence) {
    struct Case {
        const char* text;
        bool parses;
        int32_t pence;
    };
    // The byte 0x9C may lead an amount but is not one by itself. Its literal is split from the
    // digits because a hex escape runs on through every hex digit that follows it.
    const Case cases[] = {
        {"950", true, 95000},
        {"950.5", true, 95050},
        {"\x9C"
         "12.34",
         true, 1234},
        {"012345.67", true, 1234567},
        {"123456.78", false, 0},
        {"1.999", false, 0},
        {"\x9C", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t pence = 0;
        // The format passed says 0 decimals, yet "950.5" still gives 95050 pence.
        EXPECT_EQ(parseMoney(c.text, {8, 0}, pence), c.parses ? 1 : 0) << "two decimals always";
        EXPECT_EQ(pence, c.parses ? c.pence : 0);
    }
    char out[16];
    EXPECT_EQ(formatMoney(1234567, {8, 0}, out, sizeof out), 8u);
    EXPECT_STREQ(out, "12345.67");
}

TEST(Values, DatesTheCalendarHas) {
    struct Case {
        const char* text;
        bool parses;
    };
    // A year divisible by 100 has a leap day only if 400 divides it too: 2000 has one, 1900 does
    // not. Day and month need both digits and slashes between them; blanks around the date do no
    // harm, but a letter after it does.
    const Case cases[] = {
        {"29/02/2024", true},  {"29/02/2023", false},  {"29/02/2000", true},
        {"29/02/1900", false}, {"31/04/2025", false},  {"30/04/2025", true},
        {"31/12/9999", true},  {"01/01/0000", false},  {"00/01/2025", false},
        {"01/13/2025", false}, {" 01/01/2025 ", true}, {"1/1/2025", false},
        {"01-01-2025", false}, {"01/01/2025x", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Date d;
        EXPECT_EQ(parseDate(c.text, d), c.parses ? 1 : 0);
    }
    Date d;
    ASSERT_EQ(parseDate("07/03/2026", d), 1);
    EXPECT_EQ(d.day, 7);
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.year, 2026);
    // Ten characters and the terminating zero.
    char out[11];
    EXPECT_EQ(formatDate(d, out, sizeof out), 10u);
    EXPECT_STREQ(out, "07/03/2026");
    // The fields are in the order year, month, day, so this is 29 February 2023, which the
    // formatter refuses as the parser does.
    EXPECT_EQ(formatDate({2023, 2, 29}, out, sizeof out), 0u);
    EXPECT_EQ(formatDate(d, out, 10), 0u) << "no room for the terminating zero";
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    // A month outside the calendar has no days, not an error of another kind.
    EXPECT_EQ(daysInMonth(2025, 13), 0);
}

TEST(Values, TheTextBuilderSaysWhenItCut) {
    char buffer[12];
    TextBuilder whole(buffer, sizeof buffer);
    // "From " takes 5, "-5" takes 2 and " to " takes 4, which makes 11 and leaves the twelfth byte
    // for the terminating zero.
    whole.add("From ").addNumber(-5).add(" to ").add('9');
    EXPECT_STREQ(whole.text(), "From -5 to ");
    EXPECT_FALSE(whole.complete()) << "the 9 had no room";
    // A new builder starts at the front of the same buffer, over the text of the first.
    TextBuilder fits(buffer, sizeof buffer);
    fits.add("Row ").addNumber(7, 3, '0');
    EXPECT_STREQ(buffer, "Row 007");
    EXPECT_EQ(fits.length(), 7u);
    EXPECT_TRUE(fits.complete());
    // With no buffer at all an add must write nothing and still be reported as cut.
    TextBuilder none(nullptr, 0);
    none.add("x");
    EXPECT_FALSE(none.complete());
}

TEST(Values, CompareWithoutCase) {
    EXPECT_EQ(compareTextIgnoringCase("Flat", "fLAT"), 0);
    // By plain bytes "B" comes before "a", so this order holds only when case is folded.
    EXPECT_LT(compareTextIgnoringCase("apple", "Banana"), 0);
    EXPECT_GT(compareTextIgnoringCase("flats", "FLAT"), 0);
    EXPECT_LT(compareTextIgnoringCase(nullptr, "a"), 0);
    EXPECT_NE(compareTextIgnoringCase("\x84", "\x8E"), 0) << "only a to z fold";
}

}  // namespace
}  // namespace pcscreen
