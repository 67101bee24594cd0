// The notice a terminal below the smallest size shows names the application that set its name,
// in the longest wording that fits.
#include <gtest/gtest.h>

#include <string>

#include "host/terminal/screen_painter.h"

namespace pcscreen::terminal {
namespace {

TEST(SizeNotice, NamesTheApplication) {
    struct Case {
        const char* application;
        int width;
        const char* want;
    };
    for (const Case& c :
         {Case{"contacts", 60, "contacts needs a 80x24 terminal (this one is 60x20)"},
          Case{"", 60, "This program needs a 80x24 terminal (this one is 60x20)"},
          Case{"a very long application name", 60, "needs a 80x24 terminal (is 60x20)"},
          Case{"contacts", 12, "needs 80x24"}}) {
        EXPECT_EQ(tooSmallMessage(c.application, 24, 80, 20, c.width), c.want) << c.application;
    }
}

}  // namespace
}  // namespace pcscreen::terminal
