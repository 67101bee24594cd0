// The host side of the run time's process exit (platform/process_exit.h): hooks that must run
// before the process ends, and the exit status that tells the caller how it ended.
#pragma once

#include <functional>

namespace pcscreen::runtime {

// The status of a process ended through the run time's exit: the abort key was read.
constexpr int abortExitStatus = 3;

// Runs at the exit, latest first; a presenter restores the terminal here.
void addExitHook(std::function<void()> hook);

}  // namespace pcscreen::runtime
