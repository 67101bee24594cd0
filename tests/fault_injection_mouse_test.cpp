// A mouse driver whose state changes between the polls of a repeat: for every repeat count from
// 1 to 5 and every poll of the run, the buttons change just at that poll (released, another
// button joins, a different button). The button test fails after exactly that poll and keeps the
// last position; the press wait goes back to the keyboard and keeps its count; waiting while the
// buttons hold ends there. Waits that could run on are bounded by a key typed much later.
#include <gtest/gtest.h>

#include <vector>

#include "core/keyboard/key_driver_state.h"
#include "core/mouse/mouse_buttons.h"
#include "core/mouse/mouse_position.h"
#include "core/mouse/mouse_state.h"
#include "core/mouse/mouse_waits.h"
#include "core/video/video_state.h"
#include "mouse_fixture.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

using vpc::MouseStep;
using vpc::VirtualPC;

constexpr ButtonMask left = 1;
constexpr uint16_t keyA = 0x1E41;
constexpr uint64_t lateAccesses = 5000;

struct Change {
    const char* name;
    uint16_t buttons;
};

const Change changes[] = {{"released", 0}, {"right joins", 3}, {"right instead", 2}};

class MouseRepeatFaultTest : public mouse_testing::MouseFixture {
protected:
    // Runs a case for every repeat count, every poll of the run and every change at that poll,
    // each on a fresh machine with the repeat count set.
    template <typename Case>
    static void forEveryChange(Case runCase) {
        for (uint16_t repeat = 1; repeat <= 5; ++repeat) {
            for (unsigned change = 1; change <= repeat; ++change) {
                for (const Change& c : changes) {
                    SCOPED_TRACE(::testing::Message()
                                 << "repeat " << repeat << ", " << c.name << " at poll " << change);
                    restore();
                    VirtualPC pc;
                    setMouseRepeat(static_cast<int16_t>(repeat));
                    runCase(pc, repeat, change, c);
                }
            }
        }
    }
};

// Poll p (from 1) of a step list sits at x = 8p, y = 16p: a recorded position names its poll.
MouseStep at(unsigned poll, uint16_t buttons) {
    return {buttons, static_cast<uint16_t>(8 * poll), static_cast<uint16_t>(16 * poll)};
}

TEST_F(MouseRepeatFaultTest, ButtonTestFailsAtThePollWhereTheStateChanges) {
    forEveryChange([](VirtualPC& pc, uint16_t repeat, unsigned change, const Change& c) {
        mouseState.lastRow = 7;
        mouseState.lastCol = 9;
        std::vector<MouseStep> steps;
        for (unsigned poll = 1; poll <= repeat; ++poll) {
            steps.push_back(at(poll, poll == change ? c.buttons : left));
        }
        pc.queueMouseSteps(steps);
        EXPECT_EQ(testButtons(left), 0);
        EXPECT_EQ(pc.mouseCalls(bios::int33::positionAndButtons), change);
        EXPECT_EQ(mouseRow(), 7);
        EXPECT_EQ(mouseCol(), 9);
        // A new test counts afresh: the polls left over and enough new matches hold.
        pc.queueMouseSteps(std::vector<MouseStep>(change, at(repeat + 1, left)));
        EXPECT_EQ(testButtons(left), 1);
        EXPECT_EQ(pc.mouseCalls(bios::int33::positionAndButtons), change + repeat);
        EXPECT_EQ(mouseRow(), static_cast<int16_t>(2 * (repeat + 1)));
    });
}

TEST_F(MouseRepeatFaultTest, PressWaitKeepsItsCountAcrossAChange) {
    forEveryChange([](VirtualPC& pc, uint16_t repeat, unsigned change, const Change& c) {
        // Poll 0 clears the press count; then change - 1 matches, the change, and the matches
        // still missing.
        std::vector<MouseStep> steps = {at(0, 0)};
        unsigned poll = 1;
        for (; poll < change; ++poll) {
            steps.push_back(at(poll, left));
        }
        steps.push_back(at(poll++, c.buttons));
        const unsigned firstAfter = poll;
        for (unsigned matched = change - 1; matched < repeat; ++matched) {
            steps.push_back(at(poll++, left));
        }
        pc.queueMouseSteps(steps);
        pc.typeKeyAtAccess(pc.accessCount() + lateAccesses, keyA);
        EXPECT_EQ(waitButtonPress(left), 0);
        EXPECT_EQ(pc.mouseCalls(bios::int33::pressData), steps.size());
        // Before and after the change.
        EXPECT_EQ(pc.serviceCalls(bios::dosService, bios::int21::directConsole), 2u);
        // Where the left button was last pressed: at poll 1 when it stayed down through the
        // change, else at the first poll after it.
        const unsigned pressed = (c.buttons & left) != 0 ? 1 : firstAfter;
        EXPECT_EQ(mouseRow(), static_cast<int16_t>(2 * pressed));
        EXPECT_EQ(mouseCol(), static_cast<int16_t>(pressed));
    });
}

TEST_F(MouseRepeatFaultTest, WaitingWhileTheButtonsHoldEndsAtTheChange) {
    forEveryChange([](VirtualPC& pc, uint16_t repeat, unsigned change, const Change& c) {
        // Two whole runs that hold, then a run broken at the change.
        std::vector<MouseStep> steps;
        unsigned poll = 1;
        for (; poll <= 2u * repeat; ++poll) {
            steps.push_back(at(poll, left));
        }
        for (unsigned i = 1; i <= change; ++i, ++poll) {
            steps.push_back(at(poll, i == change ? c.buttons : left));
        }
        pc.queueMouseSteps(steps);
        EXPECT_EQ(waitWhileButtons(left), 0);
        EXPECT_EQ(pc.mouseCalls(bios::int33::positionAndButtons), steps.size());
        // The last run that held recorded its last poll.
        EXPECT_EQ(mouseRow(), static_cast<int16_t>(2 * 2 * repeat));
        EXPECT_EQ(mouseCol(), static_cast<int16_t>(2 * repeat));
    });
}

}  // namespace
}  // namespace pcscreen
