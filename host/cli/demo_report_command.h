// `pcscreen demo --report NAME`: one of the demo's reports written without the screen.
#pragma once

#include "host/cli/demo_command_line.h"

namespace pcscreen::cli {

// The report to standard output, or whole to --to FILE; the exit status.
int demoReportCommand(const DemoCommandLine& line);

}  // namespace pcscreen::cli
