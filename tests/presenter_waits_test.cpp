// The presenter's keyboard poll on a real pty: an idle program waits in poll() for the terminal
// or its next deadline instead of spinning or sleeping in fixed steps, counted in polls over a
// stretch of BIOS ticks; a resize sends one frame, of the layout the program draws after it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ioctl.h>

#include <string>

#include "host/terminal/terminal_presenter.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "tests/terminal_pty.h"

namespace {

using namespace pcscreen;

class PresenterWaits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pty_.error(), ""); }

    // Polls as a program's key loop does until ticks more have passed; the polls it took.
    int pollFor(
        terminal::TerminalPresenter& presenter, uint64_t ticks,
        const std::function<void()>& afterPoll = [] {}) {
        const uint64_t until = pc_.ticksPassed() + ticks;
        int polls = 0;
        while (pc_.ticksPassed() < until && polls < 100000) {
            presenter.onKeyboardPoll();
            afterPoll();
            ++polls;
        }
        return polls;
    }

    testing_support::TerminalPty pty_{"xterm-256color"};
    vpc::VirtualPC pc_;
};

// About a second of ticks: a 10 ms sleep a poll would take some 100 polls, one a tick 19.
TEST_F(PresenterWaits, AnIdleProgramWaitsForItsDeadline) {
    terminal::TerminalPresenter presenter(pc_, pty_.session());
    presenter.present(true);
    EXPECT_LE(pollFor(presenter, 19), 8) << "no deadline: half a second a poll at most";

    // An idle handler due every 6 ticks, run by the program's loop when it is due.
    uint64_t due = pc_.ticksPassed() + 6;
    int handled = 0;
    presenter.setTimerDeadline([&]() -> std::optional<uint32_t> {
        return due > pc_.ticksPassed() ? static_cast<uint32_t>(due - pc_.ticksPassed()) : 0;
    });
    const int polls = pollFor(presenter, 19, [&] {
        if (pc_.ticksPassed() >= due) {
            ++handled;
            due = pc_.ticksPassed() + 6;
        }
    });
    EXPECT_GE(handled, 1);
    EXPECT_LE(polls, 2 * handled + 6);
}

TEST_F(PresenterWaits, AResizeSendsOneFrameOfTheNewLayout) {
    terminal::TerminalPresenter presenter(pc_, pty_.session());
    int resizes = 0;
    presenter.setSizeHandler([&](int, int) { ++resizes; });
    std::vector<std::string> frames;
    presenter.setFrameTap([&](const std::string& bytes) { frames.push_back(bytes); });
    presenter.present(true);
    ASSERT_EQ(resizes, 1);
    frames.clear();

    winsize size{};
    size.ws_row = 30;
    size.ws_col = 100;
    ASSERT_EQ(ioctl(pty_.master(), TIOCSWINSZ, &size), 0);
    raise(SIGWINCH);  // the pty is not this process's terminal: the kernel tells its own group
    presenter.onKeyboardPoll();
    EXPECT_EQ(resizes, 2);
    EXPECT_TRUE(frames.empty()) << "a frame of the old layout";

    // The program lays its screen out anew between the polls.
    pc_.setWord(pc_.textSegment(), 0, 0x1F4E);
    presenter.onKeyboardPoll();
    presenter.onKeyboardPoll();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NE(frames[0].find('N'), std::string::npos);
}

}  // namespace
