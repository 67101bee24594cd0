/*
 * Takes the run command from its arguments to an exit status in fixed steps, each able to return
 * early: a parse error, then help, version or the function list, then a script that fails to load,
 * and last the run itself.
 */
#include "host/cli/run_command.h"
#include "host/cli/version.h"

#include <iostream>

#include "host/cli/executor.h"
#include "host/cli/exit_status.h"
#include "host/cli/function_list.h"
#include "host/cli/help_text.h"
#include "host/cli/run_command_line.h"
#include "host/cli/shown_text.h"

namespace pcscreen::cli {

int runCommand(std::span<const std::string_view> arguments) {
    const RunCommandLine line = parseRunCommandLine(arguments);
    // Tested first because parsing stops at an error with the line partly filled in: "--help
    // --bogus" sets both help and error.
    if (!line.error.empty()) {
        std::cerr << "pcscreen: " << shownText(line.error) << '\n';
        return exitFailure;
    }
    if (line.help) {
        std::cout << runHelp;
        return exitSuccess;
    }
    if (line.version) {
        printVersion();
        return exitSuccess;
    }
    if (line.functions) {
        std::cout << functionList;
        return exitSuccess;
    }
    const RunOptions& options = line.options;
    std::string error;
    const std::optional<ScriptSource> script = loadScript(options.script, error);
    if (!script) {
        std::cerr << "pcscreen: " << shownText(error) << '\n';
        return exitFailure;
    }
    return options.on.empty() ? executeOnVirtualPC(options, *script)
                              : executeOnDosbox(options, *script);
}

}  // namespace pcscreen::cli
