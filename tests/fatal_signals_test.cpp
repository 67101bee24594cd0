// The way out on a fatal signal, in a child process of its own: every signal whose default
// action ends the process runs the actions first and still ends it with that signal, and a
// signal that was ignored before stays ignored.
#include "host/process/fatal_signals.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

int reportFd = -1;

void reportFirst() {
    const char mark = '1';
    (void)!write(reportFd, &mark, 1);
}

void reportSecond() {
    const char mark = '2';
    (void)!write(reportFd, &mark, 1);
}

struct Ending {
    int signal = 0;  // the signal that ended the child, or 0 when it exited
    int status = -1;
    std::string report;  // what the actions wrote, in their order
};

// A child that sets up, adds the two actions, then does what it is told.
Ending inChild(
    void (*body)(), void (*setUp)() = [] {}) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        reportFd = fds[1];
        setUp();
        pcscreen::process::addFatalSignalAction(reportFirst);
        pcscreen::process::addFatalSignalAction(reportSecond);
        body();
        _exit(0);
    }
    close(fds[1]);
    Ending ending;
    char buffer[16];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        ending.report.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int wait = 0;
    waitpid(child, &wait, 0);
    if (WIFSIGNALED(wait)) {
        ending.signal = WTERMSIG(wait);
    } else {
        ending.status = WEXITSTATUS(wait);
    }
    return ending;
}

int signalToRaise = 0;

TEST(FatalSignals, EachEndsTheProcessWithItsOwnStatusAfterTheActions) {
    std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,   SIGTRAP,   SIGABRT,
                                SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,  SIGUSR2,   SIGPIPE,
                                SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,  SIGVTALRM, SIGPROF,
                                SIGIO,   SIGPWR,  SIGSYS,  SIGRTMIN, SIGRTMAX};
    for (const int signal : signals) {
        SCOPED_TRACE(strsignal(signal));
        // AddressSanitizer handles SIGSEGV, SIGBUS and SIGFPE from the start: they stay its own.
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        if (now.sa_handler != SIG_DFL) {
            continue;
        }
        signalToRaise = signal;
        const Ending ending = inChild([] { raise(signalToRaise); });
        EXPECT_EQ(ending.signal, signal);
        EXPECT_EQ(ending.report, "21") << "the actions, latest first, each once";
    }
}

TEST(FatalSignals, ABlockedSignalAndAFaultStillEndTheProcessSo) {
    Ending ending = inChild([] {
        sigset_t hup;
        sigemptyset(&hup);
        sigaddset(&hup, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &hup, nullptr);
        pcscreen::process::dieOf(SIGHUP);
    });
    EXPECT_EQ(ending.signal, SIGHUP);
    EXPECT_EQ(ending.report, "21");
    // Under AddressSanitizer the fault is its to report: its handler was there first.
    ending = inChild([] {
        struct sigaction now {};
        sigaction(SIGSEGV, nullptr, &now);
        if (now.sa_handler != SIG_DFL) {
            _exit(99);
        }
        *static_cast<volatile int*>(nullptr) = 1;
    });
    if (ending.status != 99) {
        EXPECT_EQ(ending.signal, SIGSEGV);
        EXPECT_EQ(ending.report, "21");
    }
}

TEST(FatalSignals, WhatWasIgnoredOrHandledStaysSo) {
    const Ending ending = inChild(
        [] {
            raise(SIGUSR1);
            raise(SIGUSR2);
        },
        [] {
            signal(SIGUSR1, SIG_IGN);
            signal(SIGUSR2, [](int) { _exit(7); });
        });
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.status, 7);
    EXPECT_EQ(ending.report, "");
}

TEST(FatalSignals, TheLastActionRemovedPutsTheDefaultsBack) {
    const Ending ending = inChild([] {
        pcscreen::process::removeFatalSignalAction(reportFirst);
        pcscreen::process::removeFatalSignalAction(reportSecond);
        struct sigaction now {};
        sigaction(SIGTERM, nullptr, &now);
        _exit(now.sa_handler == SIG_DFL ? 5 : 6);
    });
    EXPECT_EQ(ending.status, 5);
}

}  // namespace
