// Adapter detection on DOSBox's own video BIOS, one machine per adapter, beside the virtual PC
// configured as the same adapter. Needs DOSBox: fails, never skips, when it is missing.
#include <gtest/gtest.h>

#include "core/video/adapter_detect.h"
#include "dos/runner/call_list.h"
#include "host/dosbox/dosbox_target.h"
#include "host/dosbox/player_run.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

struct DetectionCase {
    vpc::Adapter adapter;
    const char* machine;  // DOSBox's name
    int16_t expected;
};

const DetectionCase detectionCases[] = {
    {vpc::Adapter::vga, "vgaonly", 3},
    {vpc::Adapter::ega, "ega", 2},
    {vpc::Adapter::cga, "cga", 1},
    {vpc::Adapter::mda, "hercules", 0},
};

TEST(DosboxDetection, RealFirmwareAndVirtualPcAgree) {
    for (const DetectionCase& c : detectionCases) {
        SCOPED_TRACE(c.machine);
        vpc::Config config;
        config.adapter = c.adapter;
        const dosbox::SetupPlan plan = dosbox::planSetup(config);
        ASSERT_EQ(plan.refusal, "");
        ASSERT_EQ(plan.machine, c.machine);
        std::vector<uint8_t> body = plan.steps;
        body.push_back(static_cast<uint8_t>(dos::Step::detectAdapter));

        std::string error;
        const auto report = dosbox::runPlayer(plan.machine, body, error);
        ASSERT_TRUE(report.has_value()) << error;
        ASSERT_EQ(report->results.size(), 1u);
        EXPECT_EQ(report->results[0].value, c.expected);

        vpc::VirtualPC pc(config);
        EXPECT_EQ(detectAdapter(), c.expected);
    }
}

}  // namespace
}  // namespace pcscreen
