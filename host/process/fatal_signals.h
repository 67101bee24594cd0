// The way out on a signal whose default action ends the process (SIGHUP, SIGINT, SIGTERM,
// SIGPIPE, SIGXFSZ, SIGUSR1, SIGALRM, SIGSEGV, the real-time signals and the rest): what the
// process holds is put right first (the terminal given back, a recording put in place), then it
// ends with that signal's own status, as the shell expects. A signal that was ignored or handled
// when the first action was added stays as it was.
#pragma once

#include <signal.h>

namespace pcscreen::process {

// An async-signal-safe function run on the way out.
using FatalSignalAction = void (*)();

// Runs action (once, latest first) before the process ends of a fatal signal; the first one
// added catches those signals, and the last one removed puts their handling back as it was.
void addFatalSignalAction(FatalSignalAction action);
void removeFatalSignalAction(FatalSignalAction action);

// Runs the actions and ends the process as the signal's default action does, even when the
// signal is blocked or ignored. Async-signal-safe.
[[noreturn]] void dieOf(int signal);

// Every signal blocked while the object lives, so that a handler never finds a write half done.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

}  // namespace pcscreen::process
