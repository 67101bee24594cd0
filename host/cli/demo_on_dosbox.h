// `pcscreen demo --on dosbox[:MACHINE] --keys KEYS`: the demo as DEMO.COM under DOSBox.
#pragma once

#include "host/cli/demo_command_line.h"

namespace pcscreen::cli {

// Gives the exit status, as the virtual PC's run of the same keys does.
int demoOnDosbox(const DemoCommandLine& line);

}  // namespace pcscreen::cli
