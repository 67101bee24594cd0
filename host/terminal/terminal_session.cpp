#include "host/terminal/terminal_session.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "host/process/fatal_signals.h"

namespace pcscreen::terminal {

namespace {

// Mouse: button presses and releases with motion while a button is down, in SGR form.
constexpr char mouseOn[] = "\x1B[?1000h\x1B[?1002h\x1B[?1006h";
constexpr char mouseOff[] = "\x1B[?1006l\x1B[?1002l\x1B[?1000l";

// What a signal handler needs to give the terminal back and to take it again, prepared
// beforehand, because a handler may only make async-signal-safe calls. wanted: a session holds
// the terminal; active: its modes are in force now (not while the job is stopped or in the
// background).
struct RestoreRecord {
    volatile sig_atomic_t wanted = 0;
    volatile sig_atomic_t active = 0;
    int inFd = -1;
    int outFd = -1;
    termios saved{};
    termios raw{};
    char output[512] = {};
    size_t outputLength = 0;
    char takeOutput[512] = {};
    size_t takeOutputLength = 0;
    struct sigaction previousWinch {};
    struct sigaction previousStop {};
    struct sigaction previousContinue {};
};

RestoreRecord restoreRecord;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t repaintDue = 0;
bool exitHandlerInstalled = false;
// A byte written by the handlers of SIGWINCH and SIGCONT wakes a read waiting in poll(), which a
// signal arriving just before the poll began would not interrupt.
int wakeRead = -1;
volatile int wakeWrite = -1;

// Async-signal-safe.
void wake() {
    const int savedErrno = errno;
    if (wakeWrite >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite, &byte, 1);
    }
    errno = savedErrno;
}

void drainWakes() {
    char bytes[64];
    while (::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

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

bool inForeground() {
    return tcgetpgrp(restoreRecord.outFd) == getpgrp();
}

// Terminal output and settings with SIGTTOU blocked, so that a job in the background is never
// stopped by them: the settings are what a shell left to it must get back whatever happens.
// Async-signal-safe.
void withoutStopping(void (*change)()) {
    sigset_t ttou;
    sigset_t before;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &ttou, &before);
    change();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// Async-signal-safe.
void giveBack() {
    if (!restoreRecord.active) {
        return;
    }
    restoreRecord.active = 0;
    withoutStopping([] {
        writeAll(restoreRecord.outFd, restoreRecord.output, restoreRecord.outputLength);
        tcsetattr(restoreRecord.inFd, TCSAFLUSH, &restoreRecord.saved);
    });
}

// Takes the terminal again after the job was stopped, once it is in the foreground; the whole
// screen is painted anew. Async-signal-safe.
void takeAgain() {
    if (!restoreRecord.wanted || restoreRecord.active || !inForeground()) {
        return;
    }
    restoreRecord.active = 1;
    withoutStopping([] {
        tcsetattr(restoreRecord.inFd, TCSAFLUSH, &restoreRecord.raw);
        writeAll(restoreRecord.outFd, restoreRecord.takeOutput, restoreRecord.takeOutputLength);
    });
    repaintDue = 1;
    wake();
}

void setDefault(int signal) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
}

void onStop(int);

void catchStop() {
    struct sigaction stop {};
    stop.sa_handler = onStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, nullptr);
}

// A job-control stop (kill -TSTP; Ctrl-Z itself reaches the application as a key): the terminal
// goes back to the shell before the process stops, and is taken again when it continues.
void onStop(int) {
    const int savedErrno = errno;
    giveBack();
    setDefault(SIGTSTP);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(SIGTSTP);
    // Here again after SIGCONT.
    catchStop();
    takeAgain();
    errno = savedErrno;
}

void onContinue(int) {
    const int savedErrno = errno;
    takeAgain();
    errno = savedErrno;
}

void onResize(int) {
    resized = 1;
    wake();
}

void onExit() {
    giveBack();
}

// A job started in the background stops, as one that reads the terminal does, until the shell
// brings it to the foreground: the settings it keeps to give back must be the shell's own for
// it, not those of a shell that is editing its command line meanwhile. Where the stop cannot
// happen (SIGTTIN ignored or blocked) it goes on, and the terminal stops it at its first change.
void waitForForeground(int fd) {
    struct sigaction ttin {};
    sigset_t blocked;
    if (sigaction(SIGTTIN, nullptr, &ttin) != 0 || ttin.sa_handler != SIG_DFL ||
        pthread_sigmask(SIG_BLOCK, nullptr, &blocked) != 0 || sigismember(&blocked, SIGTTIN)) {
        return;
    }
    for (pid_t foreground = tcgetpgrp(fd); foreground >= 0 && foreground != getpgrp();
         foreground = tcgetpgrp(fd)) {
        kill(0, SIGTTIN);
    }
}

// A resize or a repaint due ends a wait at once, so that the next frame follows it. Watches the
// terminal too when asked; returns poll()'s answer for it.
short waitForWake(int terminalFd, int timeoutMs) {
    if (resized || (repaintDue && restoreRecord.active)) {
        return 0;
    }
    pollfd p[2] = {{wakeRead, POLLIN, 0}, {terminalFd, POLLIN, 0}};
    const nfds_t watched = terminalFd >= 0 ? 2 : 1;
    const int ready = poll(p, watched, timeoutMs);
    if ((p[0].revents & POLLIN) != 0) {
        drainWakes();
    }
    return ready > 0 && watched == 2 ? p[1].revents : 0;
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
    waitForForeground(inFd);
    if (const std::string error = loadCaps("", outFd, caps_); !error.empty()) {
        return error;
    }
    caps_.charset = localeCharset();
    termios saved{};
    if (tcgetattr(inFd, &saved) != 0) {
        return std::string("cannot read the terminal settings: ") + std::strerror(errno);
    }
    const std::string leave = std::string(mouseOff) + "\x1B[0m" + caps_.showCursor +
                              caps_.keypadOff + caps_.exitFullScreen;
    const std::string take =
        caps_.enterFullScreen + caps_.keypadOn + mouseOn + caps_.hideCursor + caps_.clearScreen;
    if (leave.size() > sizeof restoreRecord.output ||
        take.size() > sizeof restoreRecord.takeOutput) {
        return "the terminal's escapes are too long";
    }
    int wakes[2];
    if (pipe2(wakes, O_NONBLOCK | O_CLOEXEC) != 0) {
        return std::string("cannot make a pipe: ") + std::strerror(errno);
    }
    wakeRead = wakes[0];
    wakeWrite = wakes[1];
    in_ = inFd;
    out_ = outFd;
    restoreRecord.inFd = inFd;
    restoreRecord.outFd = outFd;
    restoreRecord.saved = saved;
    std::memcpy(restoreRecord.output, leave.data(), leave.size());
    restoreRecord.outputLength = leave.size();
    std::memcpy(restoreRecord.takeOutput, take.data(), take.size());
    restoreRecord.takeOutputLength = take.size();

    process::addFatalSignalAction(giveBack);
    struct sigaction winch {};
    winch.sa_handler = onResize;
    sigemptyset(&winch.sa_mask);
    sigaction(SIGWINCH, &winch, &restoreRecord.previousWinch);
    // A stop that whoever started the program chose to ignore stays ignored.
    sigaction(SIGTSTP, nullptr, &restoreRecord.previousStop);
    if (restoreRecord.previousStop.sa_handler != SIG_IGN) {
        catchStop();
    }
    struct sigaction resume {};
    resume.sa_handler = onContinue;
    sigemptyset(&resume.sa_mask);
    sigaction(SIGCONT, &resume, &restoreRecord.previousContinue);
    if (!exitHandlerInstalled) {
        atexit(onExit);
        exitHandlerInstalled = true;
    }

    termios raw = saved;
    // No echo, no line editing, no signals from keys: Ctrl-C, Ctrl-S and the rest reach the
    // application as keystrokes, as on the PC.
    raw.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    restoreRecord.raw = raw;
    restoreRecord.wanted = 1;
    restoreRecord.active = 1;
    // A job stopped here for the foreground (SIGTTOU) is back with EINTR from the SIGCONT
    // handler: it asks again.
    int set = 0;
    while ((set = tcsetattr(inFd, TCSAFLUSH, &raw)) != 0 && errno == EINTR) {
    }
    if (set != 0) {
        const std::string reason = std::strerror(errno);
        restore();
        return "cannot put the terminal in raw mode: " + reason;
    }
    write(take);
    resized = 0;
    repaintDue = 0;
    return "";
}

void TerminalSession::restore() {
    if (in_ < 0) {
        return;
    }
    restoreRecord.wanted = 0;
    giveBack();
    process::removeFatalSignalAction(giveBack);
    sigaction(SIGWINCH, &restoreRecord.previousWinch, nullptr);
    sigaction(SIGTSTP, &restoreRecord.previousStop, nullptr);
    sigaction(SIGCONT, &restoreRecord.previousContinue, nullptr);
    close(wakeWrite);
    wakeWrite = -1;
    close(wakeRead);
    wakeRead = -1;
    in_ = out_ = -1;
}

// Nothing is written while the terminal is the shell's (the job stopped, or continued in the
// background): the frame it would carry is repainted whole once the terminal is taken again.
void TerminalSession::write(const std::string& bytes) {
    if (out_ < 0) {
        return;
    }
    if (!restoreRecord.active) {
        repaintDue = 1;
        return;
    }
    writeAll(out_, bytes.data(), bytes.size());
}

void TerminalSession::wait(int timeoutMs) {
    if (!restoreRecord.active) {
        takeAgain();
    }
    waitForWake(-1, timeoutMs);
}

bool TerminalSession::hangUp() {
    if (++readsSinceHangUp_ > readsAfterHangUp) {
        process::dieOf(SIGHUP);
    }
    return false;
}

bool TerminalSession::read(std::string& bytes, int timeoutMs) {
    if (hungUp()) {
        return hangUp();
    }
    if (!restoreRecord.active) {
        // A job brought back to the foreground while it ran gets no SIGCONT: it looks.
        takeAgain();
    }
    // In the background a read would stop the job (SIGTTIN): wait without the terminal.
    const short events = waitForWake(restoreRecord.active ? in_ : -1, timeoutMs);
    if ((events & POLLIN) == 0) {
        if ((events & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            return hangUp();
        }
        return false;
    }
    char buffer[readLimit];
    const ssize_t n = ::read(in_, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno == EIO)) {
        return hangUp();
    }
    if (n < 0) {
        return false;
    }
    bytes.append(buffer, static_cast<size_t>(n));
    return true;
}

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

bool TerminalSession::takeRepaint() {
    if (repaintDue && restoreRecord.active) {
        repaintDue = 0;
        return true;
    }
    return false;
}

bool TerminalSession::takeResize() {
    if (resized) {
        resized = 0;
        return true;
    }
    return false;
}

}  // namespace pcscreen::terminal
