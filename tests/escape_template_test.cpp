// Terminfo strings taken apart into text and numbers must write what terminfo writes, and a
// string of another shape must not be taken apart at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "host/terminal/escape_template.h"

namespace pcscreen {
namespace {

using terminal::EscapeTemplate;

// A one-number format leaves second at 0, and snprintf ignores the surplus argument.
std::string text(const char* format, int first, int second = 0) {
    char out[64];
    std::snprintf(out, sizeof out, format, first, second);
    return out;
}

TEST(EscapeTemplate, WritesWhatTerminfoWrites) {
    struct Case {
        const char* name;
        std::function<std::string(int, int)> format;
        int parameters;
        bool usable;
    };
    // In a usable row each number is plain decimal and follows one parameter, plus at most a
    // constant: %i turns row 12, column 35 into 13;36. The 1 in "digits in the text" stays the
    // same for every n, so it must count as text.
    const Case cases[] = {
        {"cup with %i", [](int r, int c) { return text("\x1B[%d;%dH", r + 1, c + 1); }, 2, true},
        {"second parameter first", [](int r, int c) { return text("\x1B[%d;%df", c, r); }, 2, true},
        {"digits in the text", [](int n, int) { return text("\x1B[?1;%dX", n); }, 1, true},
        {"one parameter", [](int n, int) { return text("\x1B[%dC", n); }, 1, true},
        {"zero-padded", [](int r, int c) { return text("\x1B[%02d;%02dH", r, c); }, 2, false},
        {"binary",
         [](int r, int c) {
             // Each number becomes one byte, 0 a space and 24 the character 8, so its decimal
             // digits never appear.
             return std::string("\x1B=") + static_cast<char>(r + 32) + static_cast<char>(c + 32);
         },
         2, false},
        {"a number that depends on both",
         [](int r, int c) { return text("\x1B[%d;%dH", r + c, c); }, 2, false},
        {"absent", [](int, int) { return std::string(); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EscapeTemplate t = EscapeTemplate::learn(c.format, c.parameters);
        ASSERT_EQ(t.usable(), c.usable);
        if (!t.usable()) {
            continue;
        }
        // The values run from one to three digits, so the written length changes between pairs.
        // Spelling out the first pair lets the compiler deduce the type of the others.
        for (const auto& [a, b] : {std::pair{0u, 0u}, {12u, 35u}, {24u, 79u}, {7u, 130u}}) {
            char out[64];
            // write returns the number of characters, which bounds the string without a
            // terminating zero.
            const std::string written(out, t.write(out, a, b));
            EXPECT_EQ(written, c.format(static_cast<int>(a), static_cast<int>(b)));
            EXPECT_EQ(t.length(a, b), written.size());
            EXPECT_LE(written.size(), t.longest());
        }
    }
}

}  // namespace
}  // namespace pcscreen
