// The command line of `pcscreen run`, read into RunOptions.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/cli/run_options.h"

namespace pcscreen::cli {

struct RunCommandLine {
    RunOptions options;
    bool help = false;
    bool version = false;
    bool functions = false;  // --functions: list the script functions
    bool rowsGiven = false;
    bool columnsGiven = false;
    std::string error;  // one line, empty when the command line is good
};

// The arguments after "run". Options and the script may come in any order; "--" ends the
// options; an option's value follows it as the next argument or after '='. A machine that
// cannot be set up (vpc::validate) is an error too, and so are --rows and --cols that the library
// would read as another geometry on that machine.
RunCommandLine parseRunCommandLine(std::span<const std::string_view> arguments);

}  // namespace pcscreen::cli
