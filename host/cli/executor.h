// Where a script runs. Each executor runs the script on its machine, prints what the script's
// ? statements print to standard output, then the dumps of RunOptions, and gives the exit
// status. An error goes to standard error as one line.
#pragma once

#include "host/cli/run_options.h"
#include "host/cli/script_source.h"

namespace pcscreen::cli {

// On a fresh virtual PC in this process, the library's own code calling its primitives.
int executeOnVirtualPC(const RunOptions& options, const ScriptSource& script);

// Under DOSBox (options.on), the library built for real mode running on DOSBox's BIOS, DOS and
// mouse driver; options that DOSBox cannot honour are refused.
int executeOnDosbox(const RunOptions& options, const ScriptSource& script);

}  // namespace pcscreen::cli
