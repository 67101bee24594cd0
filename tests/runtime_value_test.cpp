/*
 * Compares the text formatValue gives for numbers, logicals, NIL and strings with a table of
 * expected texts, then checks only the length for the largest doubles.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "host/runtime/value.h"

namespace {

using pcscreen::runtime::formatValue;
using pcscreen::runtime::Nil;
using pcscreen::runtime::Value;

TEST(FormatValue, PrintsEachTypeAsTheScriptsShowIt) {
    struct Case {
        Value value;
        std::string printed;
    };
    // Negative zero loses its sign, and 0.1 + 0.2 shows all the digits that set it apart from 0.3.
    // The explicit length 3 keeps the bytes after the zero in the string.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {42.0, "42"},
        {-7.0, "-7"},
        {65535.0, "65535"},
        {1e20, "100000000000000000000"},
        {1.5, "1.5"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {true, ".T."},
        {false, ".F."},
        {Nil{}, "NIL"},
        {std::string("a\0\xFF", 3), std::string("a\0\xFF", 3)},
        {std::string(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatValue(c.value), c.printed);
    }
    // The longest integral double prints in full, without an exponent.
    EXPECT_EQ(formatValue(std::numeric_limits<double>::max()).size(), 309u);
    // The largest double is about 1.8e308, hence 309 digits, and the minus sign makes 310.
    EXPECT_EQ(formatValue(-std::numeric_limits<double>::max()).size(), 310u);
}

}  // namespace
