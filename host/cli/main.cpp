// pcscreen: the command line. `pcscreen run` runs a script of calls; see help_text.cpp.
#include <iostream>
#include <string_view>
#include <vector>

#include "host/cli/demo_command.h"
#include "host/cli/dos_command.h"
#include "host/cli/exit_status.h"
#include "host/cli/help_text.h"
#include "host/cli/run_command.h"
#include "host/cli/shown_text.h"
#include "host/cli/standard_output.h"
#include "host/cli/version.h"
#include "host/runtime/process_exit.h"

static int commandMain(int argc, char** argv) {
    using namespace pcscreen::cli;
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (arguments.empty()) {
        std::cerr << "pcscreen: no command (pcscreen --help lists them)\n";
        return exitFailure;
    }
    const std::string_view command = arguments.front();
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << programHelp;
        return exitSuccess;
    }
    if (command == "--version") {
        printVersion();
        return exitSuccess;
    }
    if (command == "run") {
        return runCommand(std::span(arguments).subspan(1));
    }
    if (command == "demo") {
        return demoCommand(std::span(arguments).subspan(1));
    }
    if (command == "dos") {
        return dosCommand(std::span(arguments).subspan(1));
    }
    std::cerr << "pcscreen: unknown command '" << shownText(command)
              << "' (pcscreen --help lists them)\n";
    return exitFailure;
}

int main(int argc, char** argv) {
    // The abort key ends the process from inside the key reader, never returning here: what was
    // printed until then is checked on that way out too, which keeps the abort's own status.
    pcscreen::runtime::addExitHook([] { pcscreen::cli::finishStandardOutput(0); });
    return pcscreen::cli::finishStandardOutput(commandMain(argc, argv));
}
