/*
 * Runs a script in this process against a simulated PC, then prints the final output from that
 * machine's state. The interpreter's returned error, if there is one, goes to standard error and
 * decides the exit status.
 */
#include <iostream>

#include "host/cli/executor.h"
#include "host/cli/exit_status.h"
#include "host/cli/final_output.h"
#include "host/cli/owed_at_abort.h"
#include "host/cli/shown_text.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/script_error.h"
#include "host/runtime/symbol_table.h"

namespace pcscreen::cli {

int executeOnVirtualPC(const RunOptions& options, const ScriptSource& script) {
    const vpc::VirtualPC pc(options.machine);
    const runtime::SymbolTable symbols = runtime::SymbolTable::library();
    const runtime::Interpreter interpreter(symbols, std::cout);
    // Declared after pc, so it is destroyed before the machine that its lambda refers to.
    const OwedAtAbort owed([&] { printFinalOutput(options.dumps, options.pngs, pc); });
    if (const auto error = interpreter.run(script.text)) {
        std::cerr << shownText(runtime::formatScriptError(script.name, *error)) << '\n';
        return exitFailure;
    }
    return printFinalOutput(options.dumps, options.pngs, pc);
}

}  // namespace pcscreen::cli
