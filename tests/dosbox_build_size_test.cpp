// The real-mode build's size report: the core and bindings, without the player, must fit one
// 64 KiB segment beside the program that uses them. Prints the figures into the test log.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The number of bytes that follows "NAME " in the report, as in "text 12625 bytes".
std::optional<unsigned long> figure(const std::string& report, const std::string& name) {
    const size_t at = report.find(name + " ");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const size_t digits = at + name.size() + 1;
    const size_t end = report.find_first_not_of("0123456789", digits);
    if (end == digits || report.compare(end, 6, " bytes") != 0) {
        return std::nullopt;
    }
    return std::stoul(report.substr(digits, end - digits));
}

TEST(DosboxBuildSize, CoreAndBindingsFitARealModeSegment) {
    std::ifstream in(PCSCREEN_CORE_SIZE_FILE);
    ASSERT_TRUE(in) << "no real-mode size report at " << PCSCREEN_CORE_SIZE_FILE
                    << ": the -m16 build did not run";
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    const std::optional<unsigned long> code = figure(report, "text");
    const std::optional<unsigned long> data = figure(report, "data");
    const std::optional<unsigned long> bss = figure(report, "bss");
    ASSERT_TRUE(code && data && bss) << report;
    const unsigned long total = *code + *data + *bss;
    std::cout << "text " << *code << " bytes, data " << *data << " bytes, bss " << *bss
              << " bytes (" << total << " bytes in all)\n";
    EXPECT_LT(total, 0x8000u) << "the core should leave half a segment to the application";
}

}  // namespace
