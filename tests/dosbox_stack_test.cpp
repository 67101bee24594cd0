// How deep DEMO.COM's stack goes under DOSBox through the demo's deepest key scripts (a pick list
// and help over a form, a delete question, saves, the abort key's exit over them), against the
// smallest stack it asks for: a stack that runs into .bss corrupts the records without a sign.
// Needs DOSBox: fails, never skips, without it.
#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo_data_dir.h"
#include "host/api/key_script.h"
#include "host/cli/scripted_start.h"
#include "host/dosbox/demo_run.h"
#include "host/dosbox/dosbox_target.h"
#include "host/dosbox/key_steps_file.h"

namespace pcscreen {
namespace {

// DEMO.COM's __stack_request (dos/CMakeLists.txt), and the share of it that its frames may take:
// the rest is the margin for interrupt handlers of other machines and for the code to grow.
constexpr uint16_t demoSmallestStack = 4096;
constexpr uint16_t demoDeepestAllowed = demoSmallestStack / 4 * 3;

struct StackRow {
    const char* name;
    const char* keys;
};

const StackRow stackRows[] = {
    {"PickListAndHelpOverAForm", "Enter,Enter,Down,Down,Down,Down,Down,Down,F2,F1,Esc,Esc,Esc"},
    {"AbortKeyUnderHelpOverAPickList", "Enter,Enter,Down,Down,Down,Down,Down,Down,F2,F1,Alt-C"},
    {"LandlordPicked", "Enter,Enter,Down,Down,Down,Down,Down,Down,F2,Down,Down,Enter,PgDn"},
    {"AbortKeyUnderHelpOverADeleteQuestion", "Down,Enter,Down,Down,Del,F1,Alt-C"},
    {"LandlordDeleted", "Down,Enter,Down,Down,Del,Enter"},
    {"LettingAdded",
     "Down,Down,Down,Enter,Ins,t,5,0,1,3,Tab,p,1,0,0,2,Tab,M,s,Space,Q,.,Space,E,v,a,n,s,Tab,"
     "0,1,0,2,1,9,9,5,Tab,1,2,Enter"},
    {"AgencyAddedThenDeleted",
     "Down,Down,Enter,Ins,a,1,3,Tab,N,e,w,Space,L,e,t,s,Tab,B,a,t,h,Tab,7,.,5,Enter,End,Del,y,"
     "Home"},
    {"DateRefusedThenHelp", "Down,Down,Down,Enter,Enter,Down,Down,Down,3,1,0,2,1,9,9,5,PgDn,F1"},
    {"AbortKeyInAForm", "Enter,Enter,Down,Alt-C"},
};

// The deepest DEMO.COM's stack went on the vga machine through keys; fails the test and gives 0
// when the run or its report fails.
uint16_t demoStackDepth(const char* keys) {
    std::vector<api::KeyStep> steps;
    EXPECT_EQ(api::parseKeyScript(keys, steps), "");
    const dosbox::KeyStepsFile file = dosbox::makeKeyStepsFile(steps, cli::scriptedStartTicks);
    EXPECT_EQ(file.refusal, "");
    demo_test::DataDirectory data;
    std::string error;
    const auto report =
        dosbox::runDemo(*dosbox::dosboxMachine(vpc::Adapter::vga), file.bytes, data.path(), error);
    EXPECT_TRUE(report) << error;
    if (!report) {
        return 0;
    }
    EXPECT_TRUE(report->stackDepth) << "the report carries no stack depth";
    return report->stackDepth.value_or(0);
}

TEST(DosboxDemoStack, TheDeepestScriptsStayWithinThreeQuartersOfTheSmallestStack) {
    uint16_t deepest = 0;
    for (const StackRow& row : stackRows) {
        SCOPED_TRACE(row.name);
        const uint16_t depth = demoStackDepth(row.keys);
        printf("DEMO.COM %-40s %5u bytes of stack\n", row.name, depth);
        fflush(stdout);
        EXPECT_GT(depth, 0);
        EXPECT_LE(depth, demoDeepestAllowed)
            << "DEMO.COM's stack went " << depth << " bytes deep, more than " << demoDeepestAllowed
            << " of its smallest stack of " << demoSmallestStack;
        deepest = std::max(deepest, depth);
    }
    testing::Test::RecordProperty("deepest", deepest);
    // A menu left at once goes less deep than a pick list and help over a form: the pattern
    // measures the run, not a fixed figure.
    EXPECT_LT(demoStackDepth("Esc"), deepest);
}

}  // namespace
}  // namespace pcscreen
