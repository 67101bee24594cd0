// What `pcscreen run` and `pcscreen demo` print once the machine has stopped: the same dumps and
// picture for every executor and for the demo.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/cli/run_options.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::cli {

// One dump as printed. A screen larger than text video memory holds is cut to what it holds,
// with a one-line note to notes.
std::string dumpOutput(DumpKind kind, const vpc::VirtualPC& pc, std::ostream& notes);

// The dumps, in their order, to standard output, then the screenshot when png names a file; the
// exit status, a failure with a one-line error when the picture cannot be saved.
int printFinalOutput(const std::vector<DumpKind>& dumps, const std::optional<std::string>& png,
                     const vpc::VirtualPC& pc);

}  // namespace pcscreen::cli
