// Exit statuses of the pcscreen command. The abort key's exit has its own, from the run time
// (runtime::abortExitStatus, 3).
#pragma once

namespace pcscreen::cli {

constexpr int exitSuccess = 0;
// A bad command line, a missing or unreadable script, a script that does not parse or run.
constexpr int exitFailure = 2;
// What the command printed could not all be written to standard output (a full disk, a closed
// descriptor, a pipe whose reader has gone while SIGPIPE is ignored).
constexpr int exitOutputFailure = 4;
// `pcscreen dos`: the program neither ended nor polled for more keys within the time limit.
constexpr int exitTimedOut = 5;

}  // namespace pcscreen::cli
