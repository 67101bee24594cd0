// The mouse waits, which alternate between the key reader and the driver. Every wait that could
// run on is bounded by a key typed at a later access, so a fault ends in a failure, not a hang.
#include <gtest/gtest.h>

#include <vector>

#include "core/keyboard/hot_keys.h"
#include "core/keyboard/key_driver_state.h"
#include "core/mouse/mouse_buttons.h"
#include "core/mouse/mouse_position.h"
#include "core/mouse/mouse_state.h"
#include "core/mouse/mouse_waits.h"
#include "core/video/video_state.h"
#include "host/runtime/process_exit.h"
#include "mouse_fixture.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

using mouse_testing::allMouseCalls;
using mouse_testing::setPosition;
using mouse_testing::withMouse;
using vpc::Config;
using vpc::MouseDriver;
using vpc::MouseStep;
using vpc::VirtualPC;

constexpr uint16_t keyA = 0x1E41;   // script key code 65
constexpr uint16_t keyF1 = 0x3B00;  // script key code 28
constexpr uint16_t altC = 0x2E00;   // the abort key
constexpr uint64_t lateAccesses = 2000;

class MouseWaitTest : public mouse_testing::MouseFixture {};

unsigned keyPasses(const VirtualPC& pc) {
    return pc.serviceCalls(bios::dosService, bios::int21::directConsole);
}

void typeLater(VirtualPC& pc, uint16_t word) {
    pc.typeKeyAtAccess(pc.accessCount() + lateAccesses, word);
}

using Wait = int16_t (*)(ButtonMask);

struct NamedWait {
    const char* name;
    Wait wait;
};

const NamedWait bothWaits[] = {
    {"press wait", waitButtonPress},
    {"release wait", waitButtonRelease},
};

// --- no driver ------------------------------------------------------------------------------

TEST_F(MouseWaitTest, WithoutDriverOnlyAKeyEndsAWait) {
    for (const NamedWait& w : bothWaits) {
        SCOPED_TRACE(w.name);
        // Buttons and position that would match mask 0.
        mouse_testing::withoutDriver(withMouse(0, 320, 96), [&w](VirtualPC& pc) {
            setPosition(5, 6);
            typeLater(pc, keyA);
            EXPECT_EQ(w.wait(0), 65);
            EXPECT_GT(keyPasses(pc), 1u);
            EXPECT_EQ(mouseRow(), -1);
            EXPECT_EQ(mouseCol(), -1);
            EXPECT_EQ(allMouseCalls(pc), 0u);
        });
    }
}

TEST_F(MouseWaitTest, WithoutDriverTheOtherWaitsReturnAtOnce) {
    Config config = withMouse(1, 320, 96);
    config.mouse = MouseDriver::absent;
    config.keys = {keyA};
    VirtualPC pc(config);
    setPosition(5, 6);
    EXPECT_EQ(waitWhileButtons(1), 0);
    EXPECT_EQ(mouseRow(), 5);  // no test was made, so nothing was forgotten
    EXPECT_EQ(testButtonsThenPoll(1), 0);
    EXPECT_EQ(mouseRow(), -1);
    EXPECT_TRUE(pc.waitingKeys().empty());
    EXPECT_EQ(allMouseCalls(pc), 0u);
}

// --- keys end the waits ---------------------------------------------------------------------

TEST_F(MouseWaitTest, AKeyWinsOverAMatchingButtonState) {
    for (const NamedWait& w : bothWaits) {
        SCOPED_TRACE(w.name);
        restore();
        Config config = withMouse(1, 320, 96);
        config.keys = {keyA};
        VirtualPC pc(config);
        setPosition(5, 6);
        EXPECT_EQ(w.wait(1), 65);
        EXPECT_EQ(mouseRow(), -1);
        EXPECT_EQ(mouseCol(), -1);
        EXPECT_EQ(pc.mouseCalls(bios::int33::releaseData), 0u);
        // The clearing call.
        EXPECT_EQ(pc.mouseCalls(bios::int33::pressData), w.wait == waitButtonPress ? 1u : 0u);
    }
}

int hotKeyRuns = 0;

int16_t countHotKey(int16_t) {
    ++hotKeyRuns;
    return 0;
}

TEST_F(MouseWaitTest, HotKeysRunWhileAWaitGoesOn) {
    Config config;
    config.keys = {keyF1};
    VirtualPC pc(config);
    hotKeyRuns = 0;
    ASSERT_EQ(setHotKey(28, countHotKey), 1);
    pc.queueMouseSteps({{0, 0, 0}, {0, 0, 0}, {1, 80, 40}});
    typeLater(pc, keyA);
    EXPECT_EQ(waitButtonPress(1), 0);
    EXPECT_EQ(hotKeyRuns, 1);
    EXPECT_EQ(mouseRow(), 5);
}

TEST_F(MouseWaitTest, TheAbortKeyEndsTheProcessFromInsideAWait) {
    for (const NamedWait& w : bothWaits) {
        SCOPED_TRACE(w.name);
        EXPECT_EXIT(
            {
                VirtualPC pc(withMouse(1, 0, 0));  // a state that never ends the wait
                typeLater(pc, altC);
                w.wait(2);
            },
            ::testing::ExitedWithCode(runtime::abortExitStatus), "");
    }
}

// --- the press wait -------------------------------------------------------------------------

TEST_F(MouseWaitTest, PressWaitCountsMatchingPollsInTotal) {
    VirtualPC pc;
    setMouseRepeat(3);
    // The first step answers the call that clears the press count; then matches never come
    // twice in a row, so only a count over all polls reaches 3.
    pc.queueMouseSteps({{0, 0, 0}, {1, 8, 8}, {0, 0, 0}, {1, 16, 16}, {0, 0, 0}, {1, 24, 80}});
    typeLater(pc, keyA);
    EXPECT_EQ(waitButtonPress(1), 0);
    EXPECT_EQ(pc.mouseCalls(bios::int33::pressData), 6u);
    EXPECT_EQ(keyPasses(pc), 3u);
    EXPECT_EQ(mouseRow(), 10);  // where the last press was made
    EXPECT_EQ(mouseCol(), 3);
    EXPECT_EQ(mouseState.repeatCount, 3);
}

TEST_F(MouseWaitTest, PressWaitPollsRepeatsWithoutTheKeyboard) {
    VirtualPC pc;
    setMouseRepeat(3);
    // Pressed at 80,40 and held while the pointer moves: the press position is recorded.
    pc.queueMouseSteps({{0, 0, 0}, {1, 80, 40}, {1, 160, 120}, {1, 240, 160}});
    typeLater(pc, keyA);
    EXPECT_EQ(waitButtonPress(1), 0);
    EXPECT_EQ(keyPasses(pc), 1u);
    EXPECT_EQ(pc.mouseCalls(bios::int33::pressData), 4u);
    EXPECT_EQ(mouseRow(), 5);
    EXPECT_EQ(mouseCol(), 10);
}

// --- the release wait -----------------------------------------------------------------------

TEST_F(MouseWaitTest, ReleaseWaitReturnsTheRowOfTheLastReleaseOfTheMasksButton) {
    struct Case {
        ButtonMask mask;
        uint16_t down;  // held when the wait starts
        int16_t row, col;
    };
    const Case cases[] = {
        {0, 0, 20, 1},                 // mask 0 and 1 ask about the left button
        {1, 1, 20, 1}, {2, 2, 10, 2},  // right
        {3, 3, 10, 2},                 // 3 shifted gives the right button too
        {4, 4, 5, 3},                  // middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask);
        restore();
        VirtualPC pc;
        pc.setMouse({1, 0, 0});
        pc.setMouse({0, 8, 160});  // left released in row 20
        pc.setMouse({2, 0, 0});
        pc.setMouse({0, 16, 80});  // right in row 10
        pc.setMouse({4, 0, 0});
        pc.setMouse({0, 24, 40});  // middle in row 5
        pc.setMouse({c.down, 600, 190});
        typeLater(pc, keyA);
        EXPECT_EQ(waitButtonRelease(c.mask), c.row);
        EXPECT_EQ(mouseRow(), c.row);
        EXPECT_EQ(mouseCol(), c.col);
        EXPECT_EQ(pc.mouseCalls(bios::int33::releaseData), 1u);
    }
}

TEST_F(MouseWaitTest, ReleaseWaitPollsUntilTheStateMatches) {
    VirtualPC pc(withMouse(1, 0, 0));
    setMouseRepeat(3);  // not used by the release wait
    pc.queueMouseSteps({{1, 8, 8}, {1, 16, 16}, {0, 80, 96}});
    typeLater(pc, keyA);
    EXPECT_EQ(waitButtonRelease(0), 12);
    EXPECT_EQ(mouseCol(), 10);
    EXPECT_EQ(pc.mouseCalls(bios::int33::releaseData), 3u);
    EXPECT_EQ(keyPasses(pc), 3u);
}

// --- waiting while a state lasts, and a test with a key pass --------------------------------

TEST_F(MouseWaitTest, WaitWhileButtonsEndsWhenTheStateChanges) {
    Config config;
    config.keys = {keyA};  // not read meanwhile
    VirtualPC pc(config);
    pc.queueMouseSteps({{1, 8, 8}, {1, 16, 16}, {1, 24, 80}, {0, 320, 96}});
    EXPECT_EQ(waitWhileButtons(1), 0);
    EXPECT_EQ(pc.mouseCalls(bios::int33::positionAndButtons), 4u);
    EXPECT_EQ(keyPasses(pc), 0u);
    EXPECT_EQ(pc.waitingKeys(), std::vector<uint16_t>{keyA});
    EXPECT_EQ(mouseRow(), 10);  // from the last test that held
    EXPECT_EQ(mouseCol(), 3);
}

TEST_F(MouseWaitTest, TestButtonsThenPollDropsOneKey) {
    for (ButtonMask mask : {ButtonMask{1}, ButtonMask{2}}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        restore();
        Config config = withMouse(1, 320, 96);
        config.keys = {keyA, keyA};
        VirtualPC pc(config);
        EXPECT_EQ(testButtonsThenPoll(mask), mask == 1 ? 1 : 0);
        EXPECT_EQ(mouseRow(), mask == 1 ? 12 : -1);
        EXPECT_EQ(pc.waitingKeys().size(), 1u);
    }
}

}  // namespace
}  // namespace pcscreen
