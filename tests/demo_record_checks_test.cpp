// What the demo's forms accept, and how dates and pounds are kept in its records.
#include <gtest/gtest.h>

#include <string>

#include "demo/app/record_checks.h"

namespace pcscreen::demo {
namespace {

// Fixed samples go through the value checks and the conversions to and from the stored form. The
// first test gives each text to the date, pounds and postcode checks alike, so a value must pass
// its own kind and fail the others. The second covers what the conversions write into the caller's
// buffer, with a refused and an empty date among the input.
TEST(DemoRecordChecks, EachKindOfValue) {
    // 29 February passes for 1996 and 2000 but not for 1900, a century year not divisible by 400.
    // Pounds may have one or two decimals and blanks around them; a postcode needs its inner space
    // and capitals.
    const struct {
        const char* text;
        bool date, pounds, postcode;
    } cases[] = {
        {"01/03/1994", true, false, false},  {"29/02/1996", true, false, false},
        {"29/02/1900", false, false, false}, {"29/02/2000", true, false, false},
        {"31/04/1994", false, false, false}, {"00/01/1994", false, false, false},
        {"01/13/1994", false, false, false}, {"01/01/1899", false, false, false},
        {"  /  /    ", false, false, false}, {"950", false, true, false},
        {"950.5", false, true, false},       {" 1300.50 ", false, true, false},
        {"99999.99", false, true, false},    {"100000", false, false, false},
        {"950.", false, false, false},       {"950.505", false, false, false},
        {"9.5.0", false, false, false},      {"", false, false, false},
        {"-950", false, false, false},       {"BS6 5AB", false, false, true},
        {"BS31 1AX", false, false, true},    {"W1A 0AX", false, false, true},
        {"M1 1AE", false, false, true},      {"EC1A 1BB", false, false, true},
        {"BS6 5AB ", false, false, true},    {"BS65AB", false, false, false},
        {"bs6 5ab", false, false, false},    {"BS6 AB5", false, false, false},
        {"6BS 5AB", false, false, false},    {"BSX6 5AB", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isDate(c.text), c.date);
        EXPECT_EQ(isPoundsAndPence(c.text), c.pounds);
        EXPECT_EQ(isPostcode(c.text), c.postcode);
    }
    EXPECT_TRUE(isWholeNumber(" 12", 1, 999));
    EXPECT_FALSE(isWholeNumber("0", 1, 999));
    EXPECT_FALSE(isWholeNumber("1 2", 1, 999));
    // The limit bounds the whole part: with 99, 99.9 passes and 100 fails. A second decimal is
    // refused.
    EXPECT_TRUE(isTenths("99.9", 99));
    EXPECT_FALSE(isTenths("100", 99));
    EXPECT_FALSE(isTenths("9.95", 99));
}

TEST(DemoRecordChecks, DatesAndPoundsAsTheRecordHoldsThem) {
    char record[9];
    dateToRecord("01/02/1995", record);
    EXPECT_STREQ(record, "19950201");
    dateToRecord("31/02/1995", record);
    // The buffer held 19950201 before the call, so an empty string shows that a refused date
    // clears the old value.
    EXPECT_STREQ(record, "");
    char text[11];
    dateFromRecord("19950201", text);
    EXPECT_STREQ(text, "01/02/1995");
    dateFromRecord("", text);
    EXPECT_STREQ(text, "");
    char pounds[12];
    for (const auto& [typed, held] :
         {std::pair{"950", "950.00"}, {"950.5", "950.50"}, {" 1300.05 ", "1300.05"}}) {
        poundsToRecord(typed, pounds, sizeof pounds);
        EXPECT_STREQ(pounds, held) << typed;
    }
}

}  // namespace
}  // namespace pcscreen::demo
