#include <iostream>

#include "cli/executor.h"
#include "cli/exit_status.h"
#include "cli/screen_dump.h"
#include "cli/state_dump.h"
#include "platform/png/screenshot.h"
#include "runtime/interpreter.h"
#include "runtime/script_error.h"
#include "runtime/symbol_table.h"

namespace pcscreen::cli {

namespace {

std::string dump(DumpKind kind, const vpc::VirtualPC& pc) {
    switch (kind) {
    case DumpKind::hex:
        return hexDump(pc, libraryScreenGeometry());
    case DumpKind::text:
        return textDump(pc, libraryScreenGeometry());
    case DumpKind::state:
        break;
    }
    return stateDump(pc);
}

}  // namespace

int executeOnVirtualPC(const RunOptions& options, const ScriptSource& script) {
    const vpc::VirtualPC pc(options.machine);
    const runtime::SymbolTable symbols = runtime::SymbolTable::library();
    const runtime::Interpreter interpreter(symbols, std::cout);
    if (const auto error = interpreter.run(script.text)) {
        std::cerr << runtime::formatScriptError(script.name, *error) << '\n';
        return exitFailure;
    }
    for (const DumpKind kind : options.dumps) {
        std::cout << dump(kind, pc);
    }
    std::cout.flush();
    if (options.png) {
        if (const std::string error = png::saveScreenshot(pc, *options.png); !error.empty()) {
            std::cerr << "pcscreen: --png: " << error << '\n';
            return exitFailure;
        }
    }
    return exitSuccess;
}

}  // namespace pcscreen::cli
