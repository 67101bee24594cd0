// A paste of megabytes into the terminal: the presenter reads it only as fast as the keyboard
// ring takes keys, so that the rest waits in the terminal and what the presenter holds stays
// within one read, and every key reaches the ring in order.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "host/terminal/input_decoder.h"
#include "host/terminal/terminal_presenter.h"
#include "host/terminal/terminal_session.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "tests/terminal_pty.h"

namespace {

using namespace pcscreen;

// A read's bytes, and what an unfinished sequence before it may add.
constexpr size_t mostHeld =
    terminal::TerminalSession::readLimit + terminal::InputDecoder::longestParameters + 2;

class PresenterFlood : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pty_.error(), ""); }

    // Writes what the terminal takes of the flood from at on; the frames sent back are dropped.
    void send(const std::string& flood, size_t& at) {
        pty_.drain();
        while (at < flood.size()) {
            const ssize_t n = write(pty_.master(), flood.data() + at, flood.size() - at);
            if (n <= 0) {
                return;
            }
            at += static_cast<size_t>(n);
        }
    }
    // What waits in the terminal for a read, once the pty has moved it there from its far end.
    int bytesInTerminal() const {
        pollfd ready{pty_.slave(), POLLIN, 0};
        poll(&ready, 1, 1000);
        int n = 0;
        ioctl(pty_.slave(), FIONREAD, &n);
        return n;
    }
    // The application's side: takes every key in the ring.
    static void takeKeys(vpc::VirtualPC& pc, std::string& typed) {
        for (const uint16_t word : pc.waitingKeys()) {
            typed += static_cast<char>(word & 0xFF);
        }
        pc.setWord(bios::dataSegment, bios::keyBufferHead,
                   pc.wordAt(bios::dataSegment, bios::keyBufferTail));
    }

    testing_support::TerminalPty pty_{"xterm"};
};

TEST_F(PresenterFlood, APasteWaitsInTheTerminalWhileTheRingIsFull) {
    vpc::VirtualPC pc;
    terminal::TerminalPresenter presenter(pc, pty_.session());
    const std::string flood(1 << 20, 'q');
    size_t sent = 0;
    send(flood, sent);
    ASSERT_GT(sent, mostHeld) << "the terminal holds less than a read";
    for (int poll = 0; poll < 200; ++poll) {
        presenter.onKeyboardPoll();
    }
    EXPECT_EQ(pc.waitingKeys().size(), 15u);
    EXPECT_GT(presenter.keysWaiting(), 0u);
    EXPECT_LE(presenter.keysWaiting(), mostHeld);
    EXPECT_GT(bytesInTerminal(), 0) << "the presenter took the whole paste in";
}

TEST_F(PresenterFlood, EveryKeyOfAPasteArrivesInOrder) {
    vpc::VirtualPC pc;
    terminal::TerminalPresenter presenter(pc, pty_.session());
    std::string flood;
    for (size_t i = 0; flood.size() < (1u << 20); ++i) {
        flood += static_cast<char>('a' + i % 26);
        flood += static_cast<char>('0' + i % 10);
    }
    size_t sent = 0;
    size_t mostWaiting = 0;
    std::string typed;
    for (int polls = 0; typed.size() < flood.size() && polls < 1000000; ++polls) {
        send(flood, sent);
        presenter.onKeyboardPoll();
        mostWaiting = std::max(mostWaiting, presenter.keysWaiting());
        takeKeys(pc, typed);
    }
    EXPECT_EQ(typed.size(), flood.size());
    EXPECT_TRUE(typed == flood) << "keys lost or out of order";
    EXPECT_LE(mostWaiting, mostHeld);
}

}  // namespace
