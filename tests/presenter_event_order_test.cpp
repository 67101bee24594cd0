// A key that the terminal sent after a click reaches the program after the click: the presenter
// decodes both from one read and holds the key back until the program has looked at the mouse.
#include <gtest/gtest.h>
#include <pcscreen/events.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "core/binding/static_records.h"
#include "host/runtime/program_stop.h"
#include "host/terminal/terminal_presenter.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "tests/terminal_pty.h"

namespace {

using namespace pcscreen;

TEST(PresenterEventOrder, AKeyAfterAClickComesAfterIt) {
    resetStaticRecords();
    vpc::VirtualPC pc;
    testing_support::TerminalPty pty("xterm");
    ASSERT_EQ(pty.error(), "");
    terminal::TerminalPresenter presenter(pc, pty.session());
    pc.setPollHook([&] {
        presenter.onKeyboardPoll();
        pty.drain();
    });
    mousePresent();
    // SGR reports count from 1: a left press and release on row 11, column 35, then q.
    const std::string bytes = "\x1B[<0;36;12M\x1B[<0;36;12mq";
    ASSERT_EQ(write(pty.master(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    StandardInput state;
    const InputSource input = standardInput(state);
    std::vector<std::string> seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (seen.size() < 4 && std::chrono::steady_clock::now() < until) {
        const Event e = nextEvent(input);
        if (e.kind == EventKind::key) {
            seen.push_back("key " + std::to_string(e.key));
        } else if (e.kind == EventKind::mouse) {
            seen.push_back(std::to_string(static_cast<int>(e.mouse.kind)) + " " +
                           std::to_string(e.mouse.row) + ":" + std::to_string(e.mouse.column));
        }
    }
    pc.setPollHook(nullptr);
    resetStaticRecords();
    const std::vector<std::string> expected = {"1 11:35", "2 11:35", "3 11:35", "key 113"};
    EXPECT_EQ(seen, expected) << "press, release, click, then the key";
}

}  // namespace

namespace {

// A hung-up terminal is a stop for a program that reads events; one that reads on regardless
// ends as SIGHUP ends it.
TEST(PresenterEventOrder, AHangUpIsAStop) {
    resetStaticRecords();
    vpc::VirtualPC pc;
    testing_support::TerminalPty pty("xterm");
    ASSERT_EQ(pty.error(), "");
    terminal::TerminalPresenter presenter(pc, pty.session());
    pc.setPollHook([&] { presenter.onKeyboardPoll(); });
    runtime::setStopCheck([&] { return pty.session().hungUp(); });
    StandardInput state;
    const InputSource input = standardInput(state);
    EXPECT_EQ(nextEvent(input).kind, EventKind::none);
    pty.hangUp();
    EventKind kind = EventKind::none;
    for (int reads = 0; reads < 10 && kind == EventKind::none; ++reads) {
        kind = nextEvent(input).kind;
    }
    EXPECT_EQ(kind, EventKind::stop);
    EXPECT_EXIT(
        {
            for (;;) {
                readKeyPass();
            }
        },
        testing::KilledBySignal(SIGHUP), "");
    runtime::setStopCheck(nullptr);
    pc.setPollHook(nullptr);
    resetStaticRecords();
}

}  // namespace
