// Generated call scripts (script_generator.h) on DOSBox and on the virtual PC set up as the same
// machine: stdout and exit status must agree byte for byte, with every dump. Each case is one
// seed on one machine and carries the seed in its name, so a mismatch reruns alone:
//   pcscreen_tests --gtest_filter='DosboxSeeds/DosboxGenerated.*/cga_seed17'
// PCSCREEN_GENERATED_SEEDS=FIRST:COUNT in the environment runs other seeds. Needs DOSBox: fails,
// never skips, without it. Words 0000h never enter the ring: DOSBox reads them as no key, a BIOS
// as AX = 0000h (see dosbox_key_range_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "dosbox_comparison.h"
#include "host/dosbox/dosbox_target.h"
#include "script_generator.h"

namespace pcscreen {
namespace {

using testing::GeneratedRun;

constexpr uint32_t firstSeed = 1;
constexpr uint32_t seedsPerMachine = 30;

struct GeneratedCase {
    vpc::Adapter adapter;
    uint32_t seed;
};

std::string caseName(const GeneratedCase& c) {
    return std::string(vpc::adapterName(c.adapter)) + "_seed" + std::to_string(c.seed);
}

void PrintTo(const GeneratedCase& c, std::ostream* out) {
    *out << caseName(c);
}

// The shell command that runs a generated case on DOSBox by hand.
std::string rerunCommand(const GeneratedCase& c, const GeneratedRun& run) {
    std::ostringstream out;
    out << "pcscreen run --on dosbox:" << vpc::adapterName(c.adapter);
    for (const std::string& option : run.options) {
        out << ' ' << option;
    }
    out << " --dump hex --dump state - <<'EOF'\n" << run.script << "EOF";
    return out.str();
}

class DosboxGenerated : public ::testing::TestWithParam<GeneratedCase> {};

TEST_P(DosboxGenerated, SameOutputAsTheVirtualPc) {
    const GeneratedCase& c = GetParam();
    const GeneratedRun run = testing::generateRun(c.adapter, c.seed);
    ASSERT_EQ(dosbox::planSetup(run.machine).refusal, "") << "the generator asked for too much";
    const std::string difference =
        cli_test::differenceFromDosbox(vpc::adapterName(c.adapter), run.script, run.options);
    EXPECT_EQ(difference, "") << "seed " << c.seed << " on " << vpc::adapterName(c.adapter)
                              << "; to rerun:\n"
                              << rerunCommand(c, run);
}

std::vector<GeneratedCase> generatedCases() {
    uint32_t first = firstSeed;
    uint32_t count = seedsPerMachine;
    if (const char* seeds = std::getenv("PCSCREEN_GENERATED_SEEDS")) {
        char* end = nullptr;
        first = static_cast<uint32_t>(std::strtoul(seeds, &end, 10));
        if (end != nullptr && *end == ':') {
            count = static_cast<uint32_t>(std::strtoul(end + 1, nullptr, 10));
        }
    }
    std::vector<GeneratedCase> cases;
    for (vpc::Adapter adapter :
         {vpc::Adapter::vga, vpc::Adapter::ega, vpc::Adapter::cga, vpc::Adapter::mda}) {
        for (uint32_t seed = first; seed < first + count; ++seed) {
            cases.push_back({adapter, seed});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DosboxSeeds, DosboxGenerated, ::testing::ValuesIn(generatedCases()),
                         [](const ::testing::TestParamInfo<GeneratedCase>& info) {
                             return caseName(info.param);
                         });

}  // namespace
}  // namespace pcscreen
