/*
 * Runs the demo on the real terminal or on a scripted virtual PC and turns the outcome into an
 * exit status. demoCommand picks the path by whether keys were given. Both paths set a starting
 * tick count, build a VirtualPC from it, attach a presenter or a key player, and then hand control
 * to demo::runLettingsDemo with a callback that says whether to go on.
 */
#include "cli/demo_command.h"

#include <unistd.h>

#include <ctime>
#include <iostream>

#include "cli/demo_command_line.h"
#include "cli/exit_status.h"
#include "cli/final_output.h"
#include "cli/shown_text.h"
#include "demo/key_script.h"
#include "demo/key_script_player.h"
#include "demo/lettings_demo.h"
#include "platform/host/virtual_pc.h"
#include "platform/terminal/terminal_presenter.h"
#include "platform/terminal/terminal_session.h"
#include "runtime/process_exit.h"

namespace pcscreen::cli {

const char* const demoHelp =
    R"(Usage: pcscreen demo
       pcscreen demo --keys KEYS [--dump hex|text]... [--png FILE]

The front screen of a lettings office, built on the library: a main menu in a titled box
with a drop shadow, browse screens of sample records, help on F1, the time on the status
line after a few seconds without keys. Up, Down and Enter or a mouse click choose; Esc goes
back (and leaves from the main menu); Alt-C, the abort key, ends the program at once.

Without --keys it runs on the terminal (80x25 or larger, mouse reports on).
With --keys it runs on a virtual PC without a terminal, typing KEYS, then prints the dumps
asked for and writes the picture. The BIOS clock starts at 09:00:00.

KEYS is a comma-separated list of steps:
  Up Down Left Right Home End PgUp PgDn Ins Del F1-F12 Enter Esc Tab Backspace Space Comma
  a single character (a, Q, 7, ?)
  prefixes Shift- Ctrl- Alt- (Alt-C, Ctrl-F5, Shift-Tab, Alt-x)
  0xWORD        a BIOS keystroke word (scan code, character)
  Click:ROW:COL a left click on a cell (zero-based)
  Wait:SECONDS  time passing without keys
for example: Down,Enter,Wait:5,Esc

Exit status: 0 the demo ended; 2 a bad option or no terminal; 3 the abort key ended it.
)";

namespace {

// BIOS timer ticks at a time of day.
uint32_t ticksAt(unsigned hours, unsigned minutes, unsigned seconds) {
    const uint64_t s = hours * 3600u + minutes * 60u + seconds;
    // The timer runs at 1193182/65536, about 18.2 ticks a second. 09:00:00 is 32400 seconds and
    // gives 589891 ticks; the product before the division exceeds 32 bits, hence the 64-bit s.
    return static_cast<uint32_t>(s * 1193182u / 65536u);
}

// demoHelp promises this hour to the user, so the two have to change together.
constexpr unsigned scriptedStartHour = 9;

// Seeds the virtual clock once from local time, then runs the demo until it ends by itself, since
// the callback never asks it to stop.
int onTerminal() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    vpc::Config config;
    config.ticks = ticksAt(static_cast<unsigned>(local.tm_hour),
                           static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec));
    vpc::VirtualPC pc(config);
    terminal::TerminalSession session;
    if (const std::string error = session.start(STDIN_FILENO, STDOUT_FILENO); !error.empty()) {
        std::cerr << "pcscreen: demo: " << error
                  << " (pcscreen demo --keys KEYS runs it without one)\n";
        return exitFailure;
    }
    // The abort key leaves through the run time's exit, which runs no destructors.
    runtime::addExitHook(terminal::restoreTerminal);
    // Declared outside the block so that the message outlives the presenter, which is destroyed
    // before the session is restored.
    std::string error;
    {
        terminal::TerminalPresenter presenter(pc, session);
        presenter.attach();
        presenter.present(true);
        error = demo::runLettingsDemo([] { return true; });
    }
    // Restoring comes before the error is printed, so the message lands on the terminal in its
    // ordinary state.
    session.restore();
    if (!error.empty()) {
        std::cerr << "pcscreen: demo: " << error << '\n';
        return exitFailure;
    }
    return exitSuccess;
}

int scripted(const DemoCommandLine& line) {
    std::vector<demo::KeyStep> steps;
    // The whole script is parsed before a machine exists, so a bad step ends the command with
    // nothing run or dumped.
    if (const std::string error = demo::parseKeyScript(*line.keys, steps); !error.empty()) {
        std::cerr << "pcscreen: " << shownText(error) << '\n';
        return exitFailure;
    }
    vpc::Config config;
    config.ticks = ticksAt(scriptedStartHour, 0, 0);
    vpc::VirtualPC pc(config);
    demo::KeyScriptPlayer player(pc, std::move(steps));
    player.attach();
    // The callback turns false once the player has finished its steps, which keeps a script that
    // never leaves the main menu from waiting for keys forever.
    if (const std::string error = demo::runLettingsDemo([&] { return !player.finished(); });
        !error.empty()) {
        std::cerr << "pcscreen: demo: " << error << '\n';
        return exitFailure;
    }
    // The dumps and the picture are taken from pc as the demo left it, so this has to happen while
    // pc is alive. A failed demo prints none.
    return printFinalOutput(line.dumps, line.png, pc);
}

}  // namespace

int demoCommand(std::span<const std::string_view> arguments) {
    const DemoCommandLine line = parseDemoCommandLine(arguments);
    // Errors are checked before help, so a command line that has both reports the error and fails.
    if (!line.error.empty()) {
        std::cerr << "pcscreen: demo: " << line.error << '\n';
        return exitFailure;
    }
    if (line.help) {
        std::cout << demoHelp;
        return exitSuccess;
    }
    return line.keys ? scripted(line) : onTerminal();
}

}  // namespace pcscreen::cli
