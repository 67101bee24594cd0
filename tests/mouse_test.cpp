// Mouse support over the INT 33h driver: detection, cursor, position, button tests.
#include <gtest/gtest.h>

#include <vector>

#include "core/mouse/mouse_buttons.h"
#include "core/mouse/mouse_driver.h"
#include "core/mouse/mouse_position.h"
#include "core/mouse/mouse_state.h"
#include "core/video/video_state.h"
#include "mouse_fixture.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

using mouse_testing::allMouseCalls;
using mouse_testing::setPosition;
using mouse_testing::withMouse;
using vpc::Adapter;
using vpc::Config;
using vpc::MouseDriver;
using vpc::MouseStep;
using vpc::VirtualPC;

// Runs the library's mouse routines against a simulated PC and checks three things: the returned
// value, the position left in the records, and how many calls reached the INT 33h driver. The
// position getters read what the last test recorded, so a test routine has to run before they mean
// anything. The records outlive a single machine, which is why the fixture resets them around each
// test and the loops call restore() before building the next machine.
class MouseTest : public mouse_testing::MouseFixture {};

// --- no driver ------------------------------------------------------------------------------

TEST_F(MouseTest, WithoutDriverEveryRoutineFailsAndNoDriverCallIsMade) {
    // Button 1 is down at a valid position, so testButtons(1) would succeed if a driver were
    // there; the failures below come from its absence alone.
    mouse_testing::withoutDriver(withMouse(1, 320, 96), [](VirtualPC& pc) {
        EXPECT_EQ(mouseRow(), -1);
        EXPECT_EQ(mouseCol(), -1);
        EXPECT_EQ(mousePresent(), 0);
        EXPECT_EQ(videoState.initialised, 1);
        EXPECT_EQ(resetMouse(), 0);
        EXPECT_EQ(mouseButtonCount(), -1);
        EXPECT_EQ(showMouseCursor(), 0);
        EXPECT_EQ(mouseCursorVisible(), 0);
        EXPECT_EQ(hideMouseCursor(), 0);

        // A known position other than -1 tells a routine that leaves the record alone from one
        // that forgets it.
        setPosition(5, 6);
        EXPECT_EQ(buttonsReleased(1), 0);
        EXPECT_EQ(mouseRow(), 5);  // the release test leaves the position alone
        EXPECT_EQ(mouseCol(), 6);
        EXPECT_EQ(testButtons(1), 0);
        EXPECT_EQ(mouseRow(), -1);
        EXPECT_EQ(mouseCol(), -1);
        // Set again because testButtons() has just changed both values to -1.
        setPosition(5, 6);
        EXPECT_EQ(anyButtonDown(), 0);
        EXPECT_EQ(mouseRow(), -1);
        EXPECT_EQ(mouseCol(), -1);
        EXPECT_EQ(setMouseRepeat(-2), 1);

        EXPECT_EQ(allMouseCalls(pc), 0u);
    });
}

TEST_F(MouseTest, DriverTestRunsOnceForTheProcess) {
    Config config;
    config.mouse = MouseDriver::absent;
    VirtualPC pc(config);
    EXPECT_EQ(mousePresent(), 0);
    // The field holds 0 once mousePresent() has run, so its value reads opposite to its name.
    EXPECT_EQ(mouseState.tested, 0);
    // A driver that loads later is not noticed.
    pc.setWord(bios::vectorSegment, bios::mouseVectorOffset, 0x0010);
    // With both halves written the vector is C7FF:0010, no longer null, yet the answer stays 0
    // because the earlier result is kept in the records.
    pc.setWord(bios::vectorSegment, bios::mouseVectorSegment, 0xC7FF);
    EXPECT_EQ(mousePresent(), 0);
    EXPECT_EQ(showMouseCursor(), 0);
    EXPECT_EQ(allMouseCalls(pc), 0u);
}

// --- reset and cursor -----------------------------------------------------------------------

TEST_F(MouseTest, ResetReportsButtonsAndHidesTheCursor) {
    Config config;
    config.mouseButtons = 3;
    VirtualPC pc(config);
    EXPECT_EQ(mousePresent(), 1);
    // Finding the driver does not fill in the button count; it stays -1 until resetMouse()
    // succeeds.
    EXPECT_EQ(mouseButtonCount(), -1);
    // The cursor is shown before the reset so that there is a set flag for the reset to clear.
    EXPECT_EQ(showMouseCursor(), 1);
    EXPECT_EQ(mouseCursorVisible(), 1);

    EXPECT_EQ(resetMouse(), 1);
    EXPECT_EQ(pc.mouseCalls(bios::int33::reset), 1u);
    EXPECT_EQ(mouseButtonCount(), 3);
    EXPECT_EQ(mouseCursorVisible(), 0);
    EXPECT_EQ(showMouseCursor(), 1);  // the flag was cleared, so the driver is called again
    EXPECT_EQ(pc.mouseCalls(bios::int33::showCursor), 2u);
    EXPECT_EQ(pc.mouseCursorCounter(), 0);
}

TEST_F(MouseTest, CursorCallsReachTheDriverOnlyWhenTheFlagChanges) {
    VirtualPC pc;
    // Success is reported without a driver call, because the library's own flag already says
    // hidden.
    EXPECT_EQ(hideMouseCursor(), 1);  // already hidden as far as the library knows
    EXPECT_EQ(pc.mouseCalls(bios::int33::hideCursor), 0u);
    EXPECT_EQ(showMouseCursor(), 1);
    EXPECT_EQ(showMouseCursor(), 1);
    EXPECT_EQ(pc.mouseCalls(bios::int33::showCursor), 1u);
    EXPECT_EQ(pc.mouseCursorCounter(), 0);
    EXPECT_EQ(hideMouseCursor(), 1);
    EXPECT_EQ(hideMouseCursor(), 1);
    EXPECT_EQ(pc.mouseCalls(bios::int33::hideCursor), 1u);
    // The driver counts hides, and a second one passed on would need a second show to undo. One
    // show and one hide take the counter to 0 and back to -1.
    EXPECT_EQ(pc.mouseCursorCounter(), -1);  // no extra hides piled up in the driver
    EXPECT_EQ(mouseCursorVisible(), 0);
}

// --- position -------------------------------------------------------------------------------

TEST_F(MouseTest, PositionBecomesTextCellsByTheModesCellWidth) {
    struct Case {
        const char* name;
        Adapter adapter;
        uint16_t columns;
        uint8_t mode;
        uint16_t x, y;
        int16_t row, col;
    };
    // Rows are y / 8, so 96 gives 12. Columns are x / 8, or x / 16 in 40-column modes except on
    // the CGA: 320 gives 40 or 20, and 639 gives 79 or 39.
    const Case cases[] = {
        {"vga 80 columns", Adapter::vga, 80, 3, 320, 96, 12, 40},
        {"vga far corner", Adapter::vga, 80, 3, 639, 199, 24, 79},
        {"ega 80 columns", Adapter::ega, 80, 3, 320, 96, 12, 40},
        {"ega 40 columns", Adapter::ega, 40, 1, 320, 96, 12, 20},
        {"ega 40 far corner", Adapter::ega, 40, 1, 639, 199, 24, 39},
        {"vga 40 columns", Adapter::vga, 40, 1, 320, 96, 12, 20},
        // The CGA keeps 8 units a cell in every mode.
        {"cga 40 columns", Adapter::cga, 40, 1, 320, 96, 12, 40},
        // The driver keeps its pointer inside the screen.
        {"beyond the screen", Adapter::vga, 80, 3, 0xFFFF, 0xFFFF, 24, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adapter and mode change from case to case, so nothing recorded about the previous
        // machine may carry over.
        restore();
        Config config = withMouse(0, c.x, c.y);
        config.adapter = c.adapter;
        config.columns = c.columns;
        config.mode = c.mode;
        VirtualPC pc(config);
        // Mask 0 matches because no button is down, and that success is what records the position
        // read below.
        EXPECT_EQ(testButtons(0), 1);
        EXPECT_EQ(mouseRow(), c.row);
        EXPECT_EQ(mouseCol(), c.col);
    }
}

// --- button tests ---------------------------------------------------------------------------

TEST_F(MouseTest, TestButtonsNeedsExactlyTheMask) {
    struct Case {
        uint16_t down;
        ButtonMask mask;
        int16_t result;
    };
    // The whole button state is compared, not just the mask's bits: 7 contains 3 but still fails
    // against mask 3.
    const Case cases[] = {
        {0, 0, 1}, {1, 0, 0},  // mask 0: no button down
        {1, 1, 1}, {3, 1, 0}, {2, 1, 0}, {0, 1, 0}, {3, 3, 1}, {1, 3, 0}, {7, 3, 0}, {4, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "down " << c.down << " mask " << c.mask);
        restore();
        VirtualPC pc(withMouse(c.down, 320, 96));
        setPosition(3, 4);
        EXPECT_EQ(testButtons(c.mask), c.result);
        EXPECT_EQ(pc.mouseCalls(bios::int33::positionAndButtons), 1u);
        EXPECT_EQ(mouseRow(), c.result ? 12 : 3);  // recorded only on success
        EXPECT_EQ(mouseCol(), c.result ? 40 : 4);
    }
}

TEST_F(MouseTest, RepeatCountNeedsConsecutiveMatchingPolls) {
    struct Case {
        const char* name;
        std::vector<MouseStep> steps;
        int16_t result;
        unsigned polls;
        int16_t row, col;
    };
    // Steps are buttons, x, y, so {1, 24, 80} is row 10, column 3. A mismatch ends the test at
    // once, hence 2 polls when the second button joins, and the matches before it record no
    // position.
    const Case cases[] = {
        {"three matches, position of the last", {{1, 8, 8}, {1, 16, 16}, {1, 24, 80}}, 1, 3, 10, 3},
        {"released before the third", {{1, 8, 8}, {1, 16, 16}, {0, 24, 80}}, 0, 3, -1, -1},
        {"second button joins", {{1, 8, 8}, {3, 16, 16}, {1, 24, 80}}, 0, 2, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        VirtualPC pc;
        EXPECT_EQ(setMouseRepeat(3), 1);
        pc.queueMouseSteps(c.steps);
        EXPECT_EQ(testButtons(1), c.result);
        EXPECT_EQ(pc.mouseCalls(bios::int33::positionAndButtons), c.polls);
        EXPECT_EQ(mouseRow(), c.row);
        EXPECT_EQ(mouseCol(), c.col);
        // The polls must not use up the stored count, or the next test would run with a different
        // one.
        EXPECT_EQ(mouseState.repeatCount, 3);
    }
}

TEST_F(MouseTest, RepeatCountZeroMeans65536Polls) {
    VirtualPC pc(withMouse(1, 0, 0));
    setMouseRepeat(0);
    EXPECT_EQ(testButtons(1), 1);
    // This fits a 16-bit count lowered before it is checked: 0 wraps to 65535 and comes back to 0
    // after 65536 polls.
    EXPECT_EQ(pc.mouseCalls(bios::int33::positionAndButtons), 65536u);
}

TEST_F(MouseTest, SetMouseRepeatReturnsThePreviousCount) {
    VirtualPC pc;
    EXPECT_EQ(setMouseRepeat(-2), 1);  // only reads
    EXPECT_EQ(mouseState.repeatCount, 1);
    EXPECT_EQ(setMouseRepeat(3), 1);
    EXPECT_EQ(setMouseRepeat(-2), 3);
    EXPECT_EQ(setMouseRepeat(-1), 3);  // stored as 65535
    EXPECT_EQ(mouseState.repeatCount, 0xFFFF);
    // The stored 65535 comes back as a signed 16-bit -1, so here -1 is a count and not a failure.
    EXPECT_EQ(setMouseRepeat(-2), -1);
    EXPECT_EQ(allMouseCalls(pc), 0u);
}

TEST_F(MouseTest, ButtonsReleasedLooksOnlyAtTheMasksButtons) {
    struct Case {
        uint16_t down;
        ButtonMask mask;
        int16_t result;
    };
    // Only the bits shared with the mask matter: 4 & 3 is 0 and passes, 5 & 3 is 1 and fails. Mask
    // 0 shares none, so it passes even with buttons down.
    const Case cases[] = {
        {4, 3, 1},  // only the middle button down
        {0, 3, 1}, {2, 3, 0}, {5, 3, 0}, {7, 4, 0}, {3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "down " << c.down << " mask " << c.mask);
        restore();
        VirtualPC pc(withMouse(c.down, 320, 96));
        // A count of 3 would show up as extra polls if buttonsReleased() used it; exactly one is
        // expected.
        setMouseRepeat(3);  // not used by this test
        setPosition(3, 4);
        EXPECT_EQ(buttonsReleased(c.mask), c.result);
        EXPECT_EQ(pc.mouseCalls(bios::int33::positionAndButtons), 1u);
        EXPECT_EQ(mouseRow(), c.result ? 12 : 3);
        EXPECT_EQ(mouseCol(), c.result ? 40 : 4);
    }
}

TEST_F(MouseTest, AnyButtonDownGivesTheDriversStatus) {
    {
        VirtualPC pc(withMouse(5, 320, 96));
        // The result is the button bits themselves, 1 + 4, rather than a plain 1 for yes.
        EXPECT_EQ(anyButtonDown(), 5);
        EXPECT_EQ(mouseRow(), 12);
        EXPECT_EQ(mouseCol(), 40);
    }
    restore();
    VirtualPC pc(withMouse(0, 320, 96));
    setPosition(3, 4);
    EXPECT_EQ(anyButtonDown(), 0);
    // With a driver present, finding no button down keeps the old position; without one, the same
    // routine sets it to -1.
    EXPECT_EQ(mouseRow(), 3);
    EXPECT_EQ(mouseCol(), 4);
}

}  // namespace
}  // namespace pcscreen
