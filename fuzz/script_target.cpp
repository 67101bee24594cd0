// The command line of `pcscreen run` and the script interpreter on arbitrary bytes. The input
// is a command line (arguments separated by spaces, ended by a zero byte) and then a script;
// an input without a zero byte is a script alone. Whatever the bytes, the option parser gives a
// machine or a one-line error, and the script runs or stops at a clean one-line error, on the
// machine the options describe (the default one when they are refused); never a crash, a hang
// or a store outside text video memory and the key buffer.
#include <stddef.h>
#include <stdint.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fresh_machine.h"
#include "host/cli/final_output.h"
#include "host/cli/run_command_line.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/script_error.h"
#include "host/runtime/symbol_table.h"
#include "library_records.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "require.h"

namespace pcscreen::fuzz {
namespace {

std::vector<std::string_view> splitArguments(std::string_view line) {
    std::vector<std::string_view> arguments;
    size_t at = 0;
    while (at <= line.size()) {
        const size_t space = line.find(' ', at);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        if (end > at) {
            arguments.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    return arguments;
}

bool oneLine(std::string_view message) {
    return !message.empty() && message.find('\n') == std::string_view::npos;
}

}  // namespace
}  // namespace pcscreen::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pcscreen;
    using namespace pcscreen::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t zero = input.find('\0');
    const std::string_view commandLine =
        zero == std::string_view::npos ? "" : input.substr(0, zero);
    const std::string_view script = zero == std::string_view::npos ? input : input.substr(zero + 1);

    const std::vector<std::string_view> arguments = splitArguments(commandLine);
    const cli::RunCommandLine line = cli::parseRunCommandLine(arguments);
    require(line.error.empty() || oneLine(line.error), "an option error is one line");
    const bool machineGiven = line.error.empty() && !line.help;

    resetLibraryRecords();
    const FreshMachine machine(machineGiven ? line.options.machine : vpc::Config{});
    vpc::VirtualPC& pc = *machine;
    const runtime::SymbolTable symbols = runtime::SymbolTable::library();
    std::ostringstream output;
    const runtime::Interpreter interpreter(symbols, output);
    if (const auto error = interpreter.run(script)) {
        require(oneLine(runtime::formatScriptError("fuzz.prg", *error)),
                "a script error is one line");
        require(error->line >= 1, "a script error names its line");
    }
    require(pc.strayStores().empty(), "no store outside text video memory and the key buffer");
    require(pc.interruptsEnabled(), "interrupts enabled after the script");
    if (machineGiven) {
        std::ostringstream notes;
        for (const cli::DumpKind kind : line.options.dumps) {
            // What text video memory holds bounds every dump: 16384 cells of at most 5 bytes.
            require(cli::dumpOutput(kind, pc, notes).size() <= 16384 * 5 + 16384 ||
                        kind == cli::DumpKind::state,
                    "a dump is bounded by text video memory");
        }
    }
    return 0;
}
