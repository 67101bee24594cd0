// `pcscreen run`: read the command line, load the script, run it where it is to run.
#pragma once

#include <span>
#include <string_view>

namespace pcscreen::cli {

// The arguments after "run"; gives the exit status.
int runCommand(std::span<const std::string_view> arguments);

}  // namespace pcscreen::cli
