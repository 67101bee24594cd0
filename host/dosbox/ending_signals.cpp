#include "host/dosbox/ending_signals.h"

#include <pthread.h>

namespace pcscreen::dosbox {

namespace {

// Every signal whose default action ends the process (with a core dump or without), real-time
// ones included.
constexpr int endingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,   SIGTRAP,   SIGABRT,
                                 SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,  SIGUSR2,   SIGPIPE,
                                 SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,  SIGVTALRM, SIGPROF,
                                 SIGIO,   SIGPWR,  SIGSYS,  SIGSTKFLT};

bool ignored(int signal) {
    struct sigaction action {};
    return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

void holdUnlessIgnored(sigset_t& set, int signal) {
    if (!ignored(signal)) {
        sigaddset(&set, signal);
    }
}

}  // namespace

EndingSignals::EndingSignals() {
    sigemptyset(&held_);
    for (const int signal : endingSignals) {
        holdUnlessIgnored(held_, signal);
    }
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        holdUnlessIgnored(held_, signal);
    }
    // A child's end wakes wait() too; SIGCHLD's default is to be ignored.
    sigaddset(&held_, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &held_, &previous_);
}

EndingSignals::~EndingSignals() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    if (taken_ != 0) {
        raise(taken_);
    }
}

int EndingSignals::wait(int ms) {
    const timespec timeout{ms / 1000, (ms % 1000) * 1000000L};
    siginfo_t info{};
    const int signal = sigtimedwait(&held_, &info, &timeout);
    if (signal < 0 || signal == SIGCHLD) {
        return 0;
    }
    taken_ = signal;
    return signal;
}

}  // namespace pcscreen::dosbox
