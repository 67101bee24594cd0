// Turns a parsed script into the player's call list, and into a replay program for the host
// interpreter: the same statements, each call answered by the result that the player reported
// for it, so that `?` output, errors and the abort key's exit come out as `pcscreen run` gives
// them.
#pragma once

#include <stdint.h>

#include <optional>
#include <vector>

#include "dos/host/player_report.h"
#include "runtime/script_error.h"
#include "runtime/script_program.h"

namespace pcscreen::dosbox {

struct CompiledScript {
    std::vector<uint8_t> calls;   // Step::call records, in the interpreter's order of evaluation
    size_t callCount = 0;
    runtime::Program replay;
    std::optional<runtime::ScriptError> refusal;   // the script cannot run on the player
};

CompiledScript compileForPlayer(const runtime::Program& program);

// Hands the player's results to the replay program's calls, in order. When they run out and the
// player was ended by the abort key, the next call ends the process as the key reader would.
void setReplayResults(const std::vector<CallResult>& results, bool aborted);

}  // namespace pcscreen::dosbox
