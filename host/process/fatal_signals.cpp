/*
 * Runs registered clean-up actions when a fatal signal arrives, then lets that signal end the
 * process. The first action added installs onFatalSignal, which leads to dieOf; removing the last
 * restores the earlier handling. The one shared Record is changed only under SignalsHeld, so a
 * handler on the same thread cannot see it half updated.
 */
#include "host/process/fatal_signals.h"

#include <pthread.h>
#include <unistd.h>

namespace pcscreen::process {

namespace {

// Every signal whose default action is to end the process, with or without a core (signal(7)),
// but the real-time ones, which are counted at run time.
constexpr int fatalSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
    SIGFPE,    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
    SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

constexpr int mostActions = 8;

struct Record {
    FatalSignalAction actions[mostActions] = {};
    volatile sig_atomic_t count = 0;
    volatile sig_atomic_t dying = 0;
    bool caught[NSIG] = {};
    struct sigaction previous[NSIG] {};
};

Record record;

void onFatalSignal(int signal) {
    dieOf(signal);
}

template <typename Visit>
void forEachFatalSignal(Visit visit) {
    for (const int signal : fatalSignals) {
        visit(signal);
    }
    // SIGRTMIN and SIGRTMAX may be function calls in the C library, so they cannot stand in the
    // constant table.
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        visit(signal);
    }
}

void catchSignals() {
    struct sigaction fatal {};
    fatal.sa_handler = onFatalSignal;
    // Blocks other signals from the moment the handler starts, before dieOf sets its own mask.
    sigfillset(&fatal.sa_mask);
    forEachFatalSignal([&fatal](int signal) {
        struct sigaction now {};
        // With SA_SIGINFO set the handler is in sa_sigaction, so sa_handler says nothing and the
        // signal counts as handled.
        if (sigaction(signal, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) != 0 ||
            now.sa_handler != SIG_DFL) {
            return;
        }
        record.caught[signal] = sigaction(signal, &fatal, &record.previous[signal]) == 0;
    });
}

void releaseSignals() {
    forEachFatalSignal([](int signal) {
        if (record.caught[signal]) {
            sigaction(signal, &record.previous[signal], nullptr);
            record.caught[signal] = false;
        }
    });
}

}  // namespace

void addFatalSignalAction(FatalSignalAction action) {
    const SignalsHeld held;
    // When all eight places are taken the new action is left out, and the caller is not told.
    if (record.count == mostActions) {
        return;
    }
    if (record.count == 0) {
        catchSignals();
    }
    record.actions[record.count] = action;
    record.count = record.count + 1;
}

void removeFatalSignalAction(FatalSignalAction action) {
    const SignalsHeld held;
    int kept = 0;
    for (int i = 0; i < record.count; ++i) {
        // Closes the gaps in place and keeps the order, which dieOf relies on to run the latest
        // first.
        if (record.actions[i] != action) {
            record.actions[kept++] = record.actions[i];
        }
    }
    record.count = kept;
    if (kept == 0) {
        releaseSignals();
    }
}

void dieOf(int signal) {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    // A second signal on the way out ends the process as the first one does, actions run once.
    if (!record.dying) {
        // Set before the actions run, so that a call to dieOf from within one of them goes
        // straight to ending the process.
        record.dying = 1;
        for (int i = record.count; i-- > 0;) {
            record.actions[i]();
        }
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    // Still blocked here, so the signal stays pending until the unblocking below delivers it with
    // its default action.
    raise(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    // Reached only if the signal did not end the process; the status follows the shell's
    // convention, 143 for SIGTERM (15).
    _exit(128 + signal);
}

SignalsHeld::SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before_);
}

SignalsHeld::~SignalsHeld() {
    // Restores the saved mask instead of unblocking everything, so an inner object, as when
    // takeSlot calls addFatalSignalAction, leaves signals held for the outer one.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace pcscreen::process
