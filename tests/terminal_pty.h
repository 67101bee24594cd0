// A pseudo-terminal of 80x25 for tests of the presenter: the test plays the terminal on the far
// end (master), read and written without blocking, and a terminal session runs on the near end
// (slave). At the end the session gives the terminal back and both ends are closed.
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "host/terminal/terminal_session.h"

namespace pcscreen::testing_support {

class TerminalPty {
public:
    explicit TerminalPty(const char* terminalType) {
        setenv("TERM", terminalType, 1);
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
            error_ = "openpty failed";
            return;
        }
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        error_ = session_.start(slave_, slave_);
    }
    ~TerminalPty() {
        session_.restore();
        close(slave_);
        hangUp();
    }
    TerminalPty(const TerminalPty&) = delete;
    TerminalPty& operator=(const TerminalPty&) = delete;

    // Empty when the pty and the session started.
    const std::string& error() const { return error_; }
    int master() const { return master_; }
    int slave() const { return slave_; }
    terminal::TerminalSession& session() { return session_; }

    // Closes the terminal's end, as a terminal emulator that goes away does.
    void hangUp() {
        if (master_ >= 0) {
            close(master_);
            master_ = -1;
        }
    }

    // Reads and drops what the terminal was sent so far.
    void drain() const {
        char drained[4096];
        while (read(master_, drained, sizeof drained) > 0) {
        }
    }

private:
    int master_ = -1;
    int slave_ = -1;
    terminal::TerminalSession session_;
    std::string error_;
};

}  // namespace pcscreen::testing_support
