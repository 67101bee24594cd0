/*
 * Runs small native functions through callScriptFunction and checks what the _par functions give
 * them and what the _ret functions send back. The probe takes no arguments and returns nothing, so
 * it copies what it reads into the shared record seen, which the tests inspect once the call has
 * ended. A later probe call overwrites that record, so expectations have to stand before the next
 * call. Where the probe does not fit, lambdas without captures take its place and carry values out
 * through static variables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/binding/extend.h"
#include "host/runtime/call_parameters.h"
#include "host/runtime/parameter_type.h"

namespace {

using pcscreen::runtime::callScriptFunction;
using pcscreen::runtime::Nil;
using pcscreen::runtime::Value;

// What the probe saw of its parameters through the interface, positions 0 to 3.
struct Seen {
    // Starts at -1, which no test expects, so a probe that has never run is not taken for a call
    // without parameters.
    int16_t count = -1;
    int16_t info[4] = {};
    int16_t integer[4] = {};
    int16_t logical[4] = {};
    bool hasCharacters[4] = {};
    std::string characters[4];
};
Seen seen;

void probe() {
    seen = Seen{};
    seen.count = _parinfo(0);
    for (int16_t n = 0; n < 4; ++n) {
        // Position 0 asks for the count and not a type, so its slot stays 0 and the answer is kept
        // in count.
        seen.info[n] = n == 0 ? 0 : _parinfo(n);
        seen.integer[n] = _parni(n);
        seen.logical[n] = _parl(n);
        const char* text = _parc(n);
        // A std::string cannot be built from null, so the flag records the difference between no
        // text and an empty one.
        seen.hasCharacters[n] = text != nullptr;
        seen.characters[n] = text != nullptr ? text : "";
    }
}

TEST(ExtendInterface, CountsEveryPositionNilIncluded) {
    callScriptFunction(probe, {});
    EXPECT_EQ(seen.count, 0);
    callScriptFunction(probe, {Nil{}, Nil{}});
    EXPECT_EQ(seen.count, 2);
    callScriptFunction(probe, {1.0, Nil{}, std::string("x")});
    EXPECT_EQ(seen.count, 3);
}

TEST(ExtendInterface, EachAccessorGivesZeroOrNullForMissingAndOtherTypes) {
    // Positions count from 1, so true is parameter 4, one past the last the probe reads; logicals
    // get a call of their own below.
    callScriptFunction(probe, {Nil{}, 42.0, std::string("abc"), true});
    // Position 0 asks for the count and is no parameter; position 1 is NIL.
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(seen.integer[n], 0);
        EXPECT_EQ(seen.logical[n], 0);
        EXPECT_FALSE(seen.hasCharacters[n]);
    }
    // A number.
    EXPECT_EQ(seen.integer[2], 42);
    EXPECT_EQ(seen.logical[2], 0);
    EXPECT_FALSE(seen.hasCharacters[2]);
    // A string.
    EXPECT_EQ(seen.integer[3], 0);
    EXPECT_EQ(seen.logical[3], 0);
    ASSERT_TRUE(seen.hasCharacters[3]);
    EXPECT_EQ(seen.characters[3], "abc");

    callScriptFunction(probe, {true, false});
    EXPECT_EQ(seen.logical[1], 1);
    // A false parameter reads the same as a missing one; only its type or the count tells them
    // apart.
    EXPECT_EQ(seen.logical[2], 0);
    EXPECT_EQ(seen.integer[1], 0);
    EXPECT_FALSE(seen.hasCharacters[1]);
    EXPECT_EQ(_parinfo(0), 0) << "no call's parameters stay behind after it";
}

TEST(ExtendInterface, ParinfoOfAPositionGivesItsType) {
    using namespace pcscreen::runtime;
    callScriptFunction(probe, {Nil{}, 1.0, std::string(), false});
    EXPECT_EQ(seen.info[1], parameterNil);
    EXPECT_EQ(seen.info[2], parameterNumeric);
    EXPECT_EQ(seen.info[3], parameterCharacter);
    callScriptFunction(probe, {false});
    EXPECT_EQ(seen.info[1], parameterLogical);
    // Position 2 was not passed at all, yet its type is the same as that of a passed NIL.
    EXPECT_EQ(seen.info[2], parameterNil);
}

TEST(ExtendInterface, ParniTruncatesAndKeepsTheLow16BitsSigned) {
    struct Case {
        double number;
        int16_t expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // The fraction is dropped toward zero, then 65536 is added or taken away until the number
    // fits: 98304.5 becomes 98304, then 32768, then -32768. NaN, the infinities and 1e300 give 0.
    const Case cases[] = {
        {300, 300},        {-300, -300},    {1.9, 1},          {-1.9, -1},        {-0.5, 0},
        {32767, 32767},    {32768, -32768}, {65535, -1},       {65536, 0},        {65537.99, 1},
        {-32769, 32767},   {-65535, 1},     {98304.5, -32768}, {4294967297.0, 1}, {1e300, 0},
        {std::nan(""), 0}, {infinity, 0},   {-infinity, 0},
    };
    for (const Case& c : cases) {
        callScriptFunction(probe, {c.number});
        EXPECT_EQ(seen.integer[1], c.expected) << "number " << c.number;
    }
}

TEST(ExtendInterface, ParcGivesTheBytesUpToTheFirstZeroAndTheSameBufferEachTime) {
    static const char* first = nullptr;
    static const char* second = nullptr;
    callScriptFunction(
        [] {
            // The lambda can capture nothing, so the pointers leave it through the statics above.
            first = _parc(1);
            second = _parc(1);
        },
        {std::string("a\0b", 3)});
    // For char pointers EXPECT_EQ compares addresses, not text, which is what is wanted here.
    EXPECT_EQ(first, second);
    callScriptFunction(probe, {std::string("a\0b", 3), std::string("\xFF\x80")});
    EXPECT_EQ(seen.characters[1], "a");
    EXPECT_EQ(seen.characters[2], "\xFF\x80");
}

TEST(ExtendInterface, ResultIsNilUnlessSet) {
    EXPECT_EQ(callScriptFunction([] {}, {1.0}), Value(Nil{}));
    EXPECT_EQ(callScriptFunction([] { _retni(-5); }, {}), Value(-5.0));
    EXPECT_EQ(callScriptFunction([] { _retni(-32768); }, {}), Value(-32768.0));
    // Any difference between 2 and 1 is lost: the result is a plain true.
    EXPECT_EQ(callScriptFunction([] { _retl(2); }, {}), Value(true));
    EXPECT_EQ(callScriptFunction([] { _retl(0); }, {}), Value(false));
}

TEST(ExtendInterface, NestedCallsEachSeeTheirOwnParameters) {
    static int16_t outerAfterInner = 0;
    static Value inner;
    const Value outer = callScriptFunction(
        [] {
            // The inner call has two parameters, 10 and NIL, and returns 2 + 10 = 12. The outer
            // one then has to read its own 7 again, not the inner 10.
            inner = callScriptFunction(
                [] { _retni(static_cast<int16_t>(_parinfo(0) + _parni(1))); }, {10.0, Nil{}});
            outerAfterInner = _parni(1);
            _retl(1);
        },
        {7.0});
    EXPECT_EQ(inner, Value(12.0));
    EXPECT_EQ(outerAfterInner, 7);
    EXPECT_EQ(outer, Value(true));
}

TEST(ExtendInterface, OutsideEveryCallThereAreNoParametersAndResultsGoNowhere) {
    EXPECT_EQ(_parinfo(0), 0);
    EXPECT_EQ(_parinfo(1), 0);
    EXPECT_EQ(_parc(1), nullptr);
    EXPECT_EQ(_parni(1), 0);
    EXPECT_EQ(_parl(1), 0);
    _retni(1);
    _retl(1);
}

}  // namespace
