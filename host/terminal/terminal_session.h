// The terminal that a person uses, taken over for the presenter: raw input through termios, the
// alternate screen, the keypad in application mode, SGR mouse reports on. Whatever way the
// process leaves (the destructor, exit(), a signal whose default action ends the process, a
// hung-up terminal), the terminal gets its modes and settings back. A job-control stop (SIGTSTP)
// gives it back too, and SIGCONT takes it again once the job is in the foreground; in between
// nothing is written to it or read from it. Started in the background, it waits for the
// foreground. One session at a time.
#pragma once

#include <string>

#include "host/terminal/terminal_caps.h"

namespace pcscreen::terminal {

// Gives the terminal back if a session holds it; safe at any time, also from an exit hook that
// runs after the session's owner has gone.
void restoreTerminal();

class TerminalSession {
public:
    TerminalSession() = default;
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Takes over the terminal on inFd/outFd; an empty string on success, else a one-line reason.
    std::string start(int inFd, int outFd);
    // Gives the terminal back as it was; does nothing when it was not taken or already given back.
    void restore();

    const TerminalCaps& caps() const { return caps_; }
    void write(const std::string& bytes);
    // Waits at most timeoutMs for input and appends what arrived, at most readLimit bytes; false
    // when nothing did. A resize or a repaint due ends the wait at once.
    static constexpr size_t readLimit = 4096;
    bool read(std::string& bytes, int timeoutMs);
    // Waits timeoutMs without reading the terminal; a resize or a repaint due ends it too.
    void wait(int timeoutMs);
    // The terminal's size now, in cells.
    void size(int& rows, int& columns) const;
    // True once after each change of the terminal's size.
    bool takeResize();
    // True once after the terminal was taken again (after a job-control stop), or output was
    // dropped meanwhile: the whole screen must be painted anew.
    bool takeRepaint();
    // Whether the terminal hung up (end of file, EIO, POLLHUP): the program is to stop. A program
    // that reads on regardless ends as SIGHUP ends it, even when SIGHUP is blocked or ignored,
    // after a few more reads (every one of which would find the hang-up at once, for ever).
    bool hungUp() const { return readsSinceHangUp_ >= 0; }
    static constexpr int readsAfterHangUp = 100;

private:
    // The read that found the hang-up, or the reads since it.
    bool hangUp();

    TerminalCaps caps_;
    int in_ = -1;
    int out_ = -1;
    int readsSinceHangUp_ = -1;  // -1: not hung up
};

}  // namespace pcscreen::terminal
