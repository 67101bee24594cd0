// Turns a script into the player's call list, and gives the symbols of its replay through the
// host interpreter: the same statements, each call answered by the result that the player
// reported for it, so that `?` output, errors and the abort key's exit come out as `pcscreen run`
// gives them. Both read the script a statement at a time.
#pragma once

#include <stdint.h>

#include <optional>
#include <string_view>
#include <vector>

#include "host/dosbox/player_report.h"
#include "host/runtime/script_error.h"
#include "host/runtime/symbol_table.h"

namespace pcscreen::dosbox {

struct CompiledScript {
    std::vector<uint8_t> calls;  // Step::call records, in the interpreter's order of evaluation
    size_t callCount = 0;
    std::optional<runtime::ScriptError> refusal;  // the script cannot run on the player
};

// The script must have been checked whole (it parses and names only known functions).
CompiledScript compileForPlayer(std::string_view source, const runtime::SymbolTable& symbols);

// Every name of symbols, each bound to the replay of the player's next result.
runtime::SymbolTable replaySymbols(const runtime::SymbolTable& symbols);

// Hands the player's results to the replay program's calls, in order. When they run out and the
// player was ended by the abort key, the next call ends the process as the key reader would.
void setReplayResults(const std::vector<CallResult>& results, bool aborted);

}  // namespace pcscreen::dosbox
