// What `pcscreen run` and `pcscreen demo` print once the machine has stopped: the same dumps and
// picture for every executor and for the demo.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/cli/run_options.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::cli {

// One dump as printed. A screen larger than text video memory holds is cut to what it holds,
// with a one-line note to notes.
std::string dumpOutput(DumpKind kind, const vpc::VirtualPC& pc, std::ostream& notes);

// The dumps, in their order, to standard output, then the screenshot to each of pngs; the exit
// status, a failure when a picture cannot be saved.
int printFinalOutput(const std::vector<DumpKind>& dumps, const std::vector<std::string>& pngs,
                     const vpc::VirtualPC& pc);

// Saves the picture to every one of paths, each failure reported in one line; the exit status,
// a failure when any picture could not be saved.
int savePictures(const std::vector<std::string>& paths,
                 const std::function<std::string(const std::string&)>& save);

}  // namespace pcscreen::cli
