// A number reaches an integer parameter as a 16-bit C run time converts it: truncated toward
// zero, then its low 16 bits read as a signed value; no integer part gives 0. The usual range
// takes a short path, everything else the exact one: both must agree at the seam.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/runtime/integer_conversion.h"

namespace pcscreen::runtime {
namespace {

struct Conversion {
    double number;
    int16_t expected;
};

TEST(IntegerConversion, TruncatesThenKeepsTheLow16BitsOnBothSidesOf32Bits) {
    const Conversion cases[] = {
        {0, 0},
        {-0.5, 0},
        {300, 300},
        {1.9, 1},
        {-1.9, -1},
        {32767, 32767},
        {32768, -32768},
        {-32769, 32767},
        {65535, -1},
        {65536, 0},
        {98304.5, -32768},
        {2147483647.5, -1},  // 7FFFFFFFh, the last of the short path
        {2147483648.0, 0},   // 80000000h, the first past it
        {-2147483648.0, 0},
        {-2147483649.5, -1},  // truncates to -80000001h, low bits FFFFh
        {4294967296.0 + 65539, 3},
        {9007199254740998.0, 6},  // 2^53 + 6
        {-1099511627779.0, -3},
        {1e20, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 0},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(toInt16(c.number), c.expected) << std::fixed << c.number;
    }
}

}  // namespace
}  // namespace pcscreen::runtime
