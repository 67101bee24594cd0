// The mouse's script functions, called through the run time's parameter interface and, end to
// end, through `pcscreen run`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"
#include "core/binding/mouse_functions.h"
#include "core/mouse/mouse_state.h"
#include "core/video/video_state.h"
#include "host/runtime/call_parameters.h"
#include "host/runtime/value.h"
#include "mouse_fixture.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

using mouse_testing::withMouse;
using runtime::Nil;
using runtime::Value;
using vpc::Config;
using vpc::MouseDriver;
using vpc::VirtualPC;

// Checks the mouse functions as a script sees them, first by direct calls with a virtual PC in
// place, then through scripts run by the command. Button tests poll the driver and record a text
// position on success; M_INROW and M_INCOL report that record and not the pointer's present place.
// The records outlive a virtual PC, so the fixture resets them around each test and loops over
// cases reset them again.
class MouseBindingTest : public mouse_testing::MouseFixture {};

Value call(binding::ScriptFunction function, std::vector<Value> parameters = {}) {
    return runtime::callScriptFunction(function, std::move(parameters));
}

TEST_F(MouseBindingTest, WithoutDriverEveryFunctionAnswersFalseOrMinusOne) {
    // The buttons and position are set although no driver can report them, so an answer taken from
    // them would show up as a wrong result.
    mouse_testing::withoutDriver(withMouse(1, 320, 96), [](VirtualPC& pc) {
        EXPECT_EQ(call(ISMOUSE), Value(false));
        EXPECT_EQ(call(M_CSRON), Value(false));
        EXPECT_EQ(call(M_CSROFF), Value(false));
        EXPECT_EQ(call(_ISBUTTON, {1.0}), Value(false));
        EXPECT_EQ(call(M_INROW), Value(-1.0));
        EXPECT_EQ(call(M_INCOL), Value(-1.0));
        // The counts are unsigned, so a zero sum means that each of the three is zero.
        EXPECT_EQ(pc.mouseCalls(bios::int33::showCursor) + pc.mouseCalls(bios::int33::hideCursor) +
                      pc.mouseCalls(bios::int33::positionAndButtons),
                  0u);
    });
}

TEST_F(MouseBindingTest, CursorFunctionsCallTheDriverOncePerChange) {
    VirtualPC pc;
    EXPECT_EQ(call(ISMOUSE), Value(true));
    EXPECT_EQ(call(M_CSRON), Value(true));
    // The repeated call still succeeds but is answered from the library's own flag, which is why
    // the driver count below stays at 1.
    EXPECT_EQ(call(M_CSRON), Value(true));
    EXPECT_EQ(pc.mouseCalls(bios::int33::showCursor), 1u);
    EXPECT_EQ(call(M_CSROFF), Value(true));
    EXPECT_EQ(call(M_CSROFF), Value(true));
    EXPECT_EQ(pc.mouseCalls(bios::int33::hideCursor), 1u);
}

TEST_F(MouseBindingTest, IsButtonComparesTheMaskAndRecordsThePosition) {
    struct Case {
        const char* name;
        uint16_t down;
        std::vector<Value> parameters;
        bool result;
    };
    // The mask must equal the whole button state, so an extra button fails the test. Missing, NIL
    // and string parameters become mask 0, which matches when nothing is pressed.
    const Case cases[] = {
        {"left only, mask 1", 1, {1.0}, true},
        {"left and right, mask 1", 3, {1.0}, false},
        {"left and right, mask 3", 3, {3.0}, true},
        {"none down, mask 0", 0, {0.0}, true},
        {"none down, no mask", 0, {}, true},
        {"none down, NIL", 0, {Nil{}}, true},
        {"none down, a string reads as 0", 0, {std::string("1")}, true},
        {"left only, 1.9 truncated", 1, {1.9}, true},
        {"left only, no mask", 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the position the previous case recorded; the check for -1 before the button test
        // relies on it.
        restore();
        VirtualPC pc(withMouse(c.down, 320, 96));
        EXPECT_EQ(call(M_INROW), Value(-1.0));
        EXPECT_EQ(call(_ISBUTTON, c.parameters), Value(c.result));
        // With 8 units to a cell, y 96 gives row 12 and x 320 gives column 40. A failed test
        // leaves the initial -1.
        EXPECT_EQ(call(M_INROW), Value(c.result ? 12.0 : -1.0));
        EXPECT_EQ(call(M_INCOL), Value(c.result ? 40.0 : -1.0));
    }
}

TEST_F(MouseBindingTest, AFailedTestKeepsTheLastPosition) {
    VirtualPC pc(withMouse(1, 320, 96));
    EXPECT_EQ(call(_ISBUTTON, {1.0}), Value(true));
    // Both buttons are now down, so mask 1 fails. Had this position been recorded, it would read
    // row 23, column 75.
    pc.setMouse({3, 600, 190});
    EXPECT_EQ(call(_ISBUTTON, {1.0}), Value(false));
    EXPECT_EQ(call(M_INROW), Value(12.0));
    EXPECT_EQ(call(M_INCOL), Value(40.0));
}

// --- end to end -----------------------------------------------------------------------------

TEST(MouseCli, ButtonTestAndPositionThroughTheCommand) {
    // The option takes x, y and the button mask in that order.
    const cli_test::ProcessResult result =
        cli_test::runScript("? _ISBUTTON(1)\n? M_INROW()\n? M_INCOL()\n", {"--mouse", "320,96,1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, ".T.\n12\n40\n");
}

TEST(MouseCli, NoDriverThroughTheCommand) {
    for (const char* option : {"--no-mouse", "--mouse-iret"}) {
        SCOPED_TRACE(option);
        const cli_test::ProcessResult result = cli_test::runScript(
            "? ISMOUSE()\n? M_CSRON()\n? _ISBUTTON(0)\n? M_INROW()\n", {option});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, ".F.\n.F.\n.F.\n-1\n");
    }
}

TEST(MouseCli, StateDumpShowsMouseState) {
    const cli_test::ProcessResult result = cli_test::runScript(
        "M_CSRON()\n_ISBUTTON(1)\n", {"--mouse", "639,199,1", "--dump", "state"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("  \"MouseState\": {\n"
                              "    \"tested\": 0,\n"
                              "    \"present\": 1,\n"
                              "    \"buttonCount\": -1,\n"
                              "    \"cursorVisible\": 1,\n"
                              "    \"lastRow\": 24,\n"
                              "    \"lastCol\": 79,\n"
                              "    \"repeatCount\": 1\n"
                              "  },\n"),
              std::string::npos)
        << result.out;
}

}  // namespace
}  // namespace pcscreen
