/*
 * Runs a script in the interpreter, whose output goes to standard output, and turns the outcome
 * into an exit status. An error is formatted with the script's name and ends the run before the
 * final output is printed.
 */
#include <iostream>

#include "cli/executor.h"
#include "cli/exit_status.h"
#include "cli/final_output.h"
#include "runtime/interpreter.h"
#include "runtime/script_error.h"
#include "runtime/symbol_table.h"

namespace pcscreen::cli {

int executeOnVirtualPC(const RunOptions& options, const ScriptSource& script) {
    const vpc::VirtualPC pc(options.machine);
    const runtime::SymbolTable symbols = runtime::SymbolTable::library();
    const runtime::Interpreter interpreter(symbols, std::cout);
    if (const auto error = interpreter.run(script.text)) {
        std::cerr << runtime::formatScriptError(script.name, *error) << '\n';
        return exitFailure;
    }
    return printFinalOutput(options.dumps, options.png, pc);
}

}  // namespace pcscreen::cli
