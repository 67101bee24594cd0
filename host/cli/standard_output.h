// The end of every pcscreen command: what it printed must have reached standard output.
#pragma once

namespace pcscreen::cli {

// Flushes standard output and checks that every write to it succeeded. Returns status when they
// did; else reports the failure in one line on standard error and returns exitOutputFailure.
int finishStandardOutput(int status);

}  // namespace pcscreen::cli
