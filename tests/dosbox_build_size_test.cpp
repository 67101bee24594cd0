// The real-mode build's size report: the core and bindings, without the player, must fit one
// 64 KiB segment beside the program that uses them. Prints the figures into the test log.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

TEST(DosboxBuildSize, CoreAndBindingsFitARealModeSegment) {
    std::ifstream in(PCSCREEN_CORE_SIZE_FILE);
    ASSERT_TRUE(in) << "no real-mode size report at " << PCSCREEN_CORE_SIZE_FILE
                    << ": the -m16 build did not run";
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string report = text.str();
    ASSERT_TRUE(std::regex_search(report, m,
                                  std::regex(R"(text (\d+) bytes, data (\d+) bytes, bss (\d+))")))
        << report;
    const unsigned long total = std::stoul(m[1]) + std::stoul(m[2]) + std::stoul(m[3]);
    std::cout << m[0] << " (" << total << " bytes in all)\n";
    EXPECT_LT(total, 0x8000u) << "the core should leave half a segment to the application";
}

}  // namespace
