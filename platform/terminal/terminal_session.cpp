/*
 * Takes a terminal over for full-screen use and gives it back however the process ends: by
 * restore, normal exit or one of the caught signals. start saves the settings and prepares the
 * leaving escapes in a global record, then installs the handlers and switches to raw mode. Each
 * way out goes through giveBack, which acts only while the record is active. In between, the
 * session passes bytes both ways and reports size changes noted by a signal handler.
 */
#include "platform/terminal/terminal_session.h"

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pcscreen::terminal {

namespace {

// Mouse: button presses and releases with motion while a button is down, in SGR form.
constexpr char mouseOn[] = "\x1B[?1000h\x1B[?1002h\x1B[?1006h";
constexpr char mouseOff[] = "\x1B[?1006l\x1B[?1002l\x1B[?1000l";

constexpr int caughtSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr size_t caughtCount = sizeof caughtSignals / sizeof caughtSignals[0];

// What a signal handler needs to give the terminal back, prepared beforehand, because a handler
// may only make async-signal-safe calls.
struct RestoreRecord {
    volatile sig_atomic_t active = 0;
    int inFd = -1;
    int outFd = -1;
    termios saved{};
    char output[512] = {};
    size_t outputLength = 0;
    struct sigaction previous[caughtCount]{};
    struct sigaction previousWinch{};
};

// Global because signal and exit handlers get no session pointer; hence one session at a time in
// the process.
RestoreRecord restoreRecord;
volatile sig_atomic_t resized = 0;
bool exitHandlerInstalled = false;

// Carries on after partial writes and interruptions; any other error drops the rest silently.
void writeAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        data += n;
        length -= static_cast<size_t>(n);
    }
}

// Async-signal-safe.
void giveBack() {
    if (!restoreRecord.active) {
        return;
    }
    // Cleared first, so that a later call, such as the exit handler after restore, does nothing.
    restoreRecord.active = 0;
    writeAll(restoreRecord.outFd, restoreRecord.output, restoreRecord.outputLength);
    tcsetattr(restoreRecord.inFd, TCSAFLUSH, &restoreRecord.saved);
}

void onFatalSignal(int signal) {
    giveBack();
    // Die of the signal as the process would have, so that the shell sees the right status.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    // The signal is blocked while its handler runs, so this one is delivered on return, with the
    // default action now in place.
    raise(signal);
}

void onResize(int) {
    resized = 1;
}

void onExit() {
    giveBack();
}

}  // namespace

void restoreTerminal() {
    giveBack();
}

TerminalSession::~TerminalSession() {
    restore();
}

std::string TerminalSession::start(int inFd, int outFd) {
    if (restoreRecord.active) {
        return "the terminal is already taken over";
    }
    if (!isatty(inFd) || !isatty(outFd)) {
        return "standard input and output must be a terminal";
    }
    if (const std::string error = loadCaps("", outFd, caps_); !error.empty()) {
        return error;
    }
    termios saved{};
    if (tcgetattr(inFd, &saved) != 0) {
        return std::string("cannot read the terminal settings: ") + std::strerror(errno);
    }
    // Undoes the entering escapes. Built here because a handler can't allocate strings.
    const std::string leave = std::string(mouseOff) + "\x1B[0m" + caps_.showCursor +
                              caps_.keypadOff + caps_.exitFullScreen;
    if (leave.size() > sizeof restoreRecord.output) {
        return "the terminal's escapes are too long";
    }
    in_ = inFd;
    out_ = outFd;
    restoreRecord.inFd = inFd;
    restoreRecord.outFd = outFd;
    restoreRecord.saved = saved;
    std::memcpy(restoreRecord.output, leave.data(), leave.size());
    restoreRecord.outputLength = leave.size();

    struct sigaction fatal {};
    fatal.sa_handler = onFatalSignal;
    sigemptyset(&fatal.sa_mask);
    for (size_t i = 0; i < caughtCount; ++i) {
        sigaction(caughtSignals[i], &fatal, &restoreRecord.previous[i]);
    }
    // With no SA_RESTART, a resize also interrupts a waiting poll, so read returns false and the
    // caller can ask takeResize.
    struct sigaction winch {};
    winch.sa_handler = onResize;
    sigemptyset(&winch.sa_mask);
    sigaction(SIGWINCH, &winch, &restoreRecord.previousWinch);
    // atexit registrations can't be withdrawn, so one serves all later sessions.
    if (!exitHandlerInstalled) {
        atexit(onExit);
        exitHandlerInstalled = true;
    }

    termios raw = saved;
    // No echo, no line editing, no signals from keys: Ctrl-C, Ctrl-S and the rest reach the
    // application as keystrokes, as on the PC.
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    // With both at zero a read returns at once with whatever has arrived; waiting is left to poll.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    // Set once the record is complete but before the mode changes, so that a signal arriving in
    // between still restores the settings.
    restoreRecord.active = 1;
    if (tcsetattr(inFd, TCSAFLUSH, &raw) != 0) {
        const std::string reason = std::strerror(errno);
        restore();
        return "cannot put the terminal in raw mode: " + reason;
    }
    write(caps_.enterFullScreen + caps_.keypadOn + mouseOn + caps_.hideCursor +
          caps_.clearScreen);
    resized = 0;
    return "";
}

void TerminalSession::restore() {
    if (in_ < 0) {
        return;
    }
    // Does nothing if restoreTerminal has already run, but the previous signal handlers still have
    // to be put back below.
    giveBack();
    for (size_t i = 0; i < caughtCount; ++i) {
        sigaction(caughtSignals[i], &restoreRecord.previous[i], nullptr);
    }
    sigaction(SIGWINCH, &restoreRecord.previousWinch, nullptr);
    in_ = out_ = -1;
}

void TerminalSession::write(const std::string& bytes) {
    if (out_ >= 0) {
        writeAll(out_, bytes.data(), bytes.size());
    }
}

// Appends up to 4096 bytes to what `bytes` holds. False covers timeout, interruption, end of input
// and errors alike; a negative timeout waits without limit.
bool TerminalSession::read(std::string& bytes, int timeoutMs) {
    pollfd p{in_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0 || (p.revents & POLLIN) == 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t n = ::read(in_, buffer, sizeof buffer);
    if (n <= 0) {
        return false;
    }
    bytes.append(buffer, static_cast<size_t>(n));
    return true;
}

// Falls back to 24 by 80 when the query fails or reports a zero dimension.
void TerminalSession::size(int& rows, int& columns) const {
    winsize w{};
    if (ioctl(out_, TIOCGWINSZ, &w) == 0 && w.ws_row > 0 && w.ws_col > 0) {
        rows = w.ws_row;
        columns = w.ws_col;
        return;
    }
    rows = 24;
    columns = 80;
}

// Several resizes since the last call count as one, so the caller should ask for the current size.
bool TerminalSession::takeResize() {
    if (resized) {
        resized = 0;
        return true;
    }
    return false;
}

}  // namespace pcscreen::terminal
