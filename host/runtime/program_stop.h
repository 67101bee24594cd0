// The host's answer to whether the platform ends the program (platform/program_stop.h): what the
// running session says, or never while no session runs.
#pragma once

#include <functional>

namespace pcscreen::runtime {

// Replaces the check; an empty one answers no.
void setStopCheck(std::function<bool()> check);

}  // namespace pcscreen::runtime
