// `pcscreen run --on dosbox[:MACHINE]`: the same script on DOSBox, through the DOS player. The
// script is parsed here and compiled into a call list; DOSBox runs it with the library built
// for real mode; the player's results then drive a replay of the script through the host
// interpreter, and its final machine state goes into a virtual PC, so that everything printed
// comes from the same code as on the virtual PC.
#include <iostream>

#include "host/cli/executor.h"
#include "host/cli/exit_status.h"
#include "host/cli/final_output.h"
#include "host/cli/owed_at_abort.h"
#include "host/cli/shown_text.h"
#include "host/dosbox/call_list_compiler.h"
#include "host/dosbox/dosbox_target.h"
#include "host/dosbox/machine_image.h"
#include "host/dosbox/player_run.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/script_parser.h"
#include "host/runtime/symbol_table.h"

namespace pcscreen::cli {

namespace {

constexpr std::string_view dosboxPrefix = "dosbox";

int fail(const std::string& message) {
    std::cerr << "pcscreen: " << shownText(message) << '\n';
    return exitFailure;
}

// The machine of "dosbox" or "dosbox:NAME" into config; a one-line error otherwise.
std::string chooseMachine(const std::string& on, vpc::Config& config) {
    if (on == dosboxPrefix) {
        return "";
    }
    const std::string prefix = std::string(dosboxPrefix) + ":";
    const std::optional<vpc::Adapter> adapter =
        on.starts_with(prefix) ? dosbox::adapterOfTarget(on.substr(prefix.size())) : std::nullopt;
    if (!adapter) {
        return "--on: '" + shownText(on) +
               "' is not dosbox, dosbox:vga, dosbox:ega, dosbox:cga "
               "or dosbox:mda";
    }
    if (config.adapter != vpc::Adapter::vga && config.adapter != *adapter) {
        return "--on " + on + " and --adapter " + vpc::adapterName(config.adapter) +
               " name different adapters";
    }
    config.adapter = *adapter;
    return "";
}

}  // namespace

int executeOnDosbox(const RunOptions& options, const ScriptSource& script) {
    RunOptions run = options;
    if (std::string error = chooseMachine(options.on, run.machine); !error.empty()) {
        return fail(error);
    }
    const dosbox::SetupPlan plan = dosbox::planSetup(run.machine);
    if (!plan.refusal.empty()) {
        return fail("--on dosbox: " + plan.refusal);
    }
    const runtime::SymbolTable symbols = runtime::SymbolTable::library();
    // Checked whole first, as the virtual PC's run checks it, and then read a statement at a
    // time, so that only one statement's tree is held.
    const auto checkOnly = [](runtime::Statement&) {
        return std::optional<runtime::ScriptError>();
    };
    if (const auto parseError = runtime::readStatements(script.text, symbols, checkOnly)) {
        std::cerr << shownText(runtime::formatScriptError(script.name, *parseError)) << '\n';
        return exitFailure;
    }
    const dosbox::CompiledScript compiled = dosbox::compileForPlayer(script.text, symbols);
    if (compiled.refusal) {
        std::cerr << shownText(runtime::formatScriptError(script.name, *compiled.refusal)) << '\n';
        return exitFailure;
    }
    std::vector<uint8_t> body = plan.steps;
    body.insert(body.end(), compiled.calls.begin(), compiled.calls.end());
    std::string error;
    const std::optional<dosbox::PlayerReport> report = dosbox::runPlayer(plan.machine, body, error);
    if (!report) {
        return fail("--on dosbox: " + error);
    }

    vpc::VirtualPC pc(run.machine);
    if (std::string imageError = dosbox::loadMachineImage(*report, pc); !imageError.empty()) {
        return fail("--on dosbox: " + imageError);
    }
    // The replay ends at the call that the abort key ended, as the run did.
    const OwedAtAbort owed([&] { printFinalOutput(options.dumps, options.pngs, pc); });
    dosbox::setReplayResults(report->results, report->aborted);
    const runtime::SymbolTable replay = dosbox::replaySymbols(symbols);
    const runtime::Interpreter interpreter(replay, std::cout);
    if (const auto scriptError = interpreter.run(script.text)) {
        std::cerr << shownText(runtime::formatScriptError(script.name, *scriptError)) << '\n';
        return exitFailure;
    }
    return printFinalOutput(options.dumps, options.pngs, pc);
}

}  // namespace pcscreen::cli
