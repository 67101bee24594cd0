// What `pcscreen run` was asked to do: the script, the machine to run it on, and what to print
// after it.
#pragma once

#include <string>
#include <vector>

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::cli {

enum class DumpKind { hex, text, state };

struct RunOptions {
    std::string script;  // a path, or "-" for standard input
    vpc::Config machine;
    std::vector<DumpKind> dumps;    // printed after the script, in the order given
    std::vector<std::string> pngs;  // pictures of the screen, each to its own file
    std::string on;                 // --on: empty for the virtual PC, else dosbox[:MACHINE]
};

}  // namespace pcscreen::cli
