/*
 * Runs a DOS program under DOSBox and shows how it left the screen. dosCommand settles the
 * options, the machine, the program's name and file and the key steps first, so that a mistake in
 * them ends the command before DOSBox is started. One call to runProgram then does the run, and
 * the way it ended picks the rest: a timeout or a failure gives only a message, anything else goes
 * to printEnd, which loads the reported machine into a virtual PC to make the dumps and pictures.
 */
#include "host/cli/dos_command.h"
#include "host/cli/version.h"

#include <filesystem>
#include <iostream>

#include "host/api/key_script.h"
#include "host/api/screen_dumps.h"
#include "host/cli/dos_command_line.h"
#include "host/cli/exit_status.h"
#include "host/cli/final_output.h"
#include "host/cli/scripted_start.h"
#include "host/cli/shown_text.h"
#include "host/dosbox/dosbox_target.h"
#include "host/dosbox/key_steps_file.h"
#include "host/dosbox/machine_image.h"
#include "host/dosbox/program_run.h"
#include "host/png/screenshot.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::cli {

// The default time limit, the machine names and the exit statuses are written out by hand here, so
// a change to any of them in the code has to be repeated in this text.
const char* const dosHelp =
    R"(Usage: pcscreen dos PROGRAM.COM [--keys KEYS] [--dump hex|text]... [--png FILE]...
                    [--on dosbox[:vga|ega|cga|mda]] [--time-limit SECONDS]

Runs a DOS program built with the pcscreen kit under DOSBox, headless, typing KEYS as the
program polls the keyboard, then prints the dumps asked for, writes the picture, and last a
line with how the program ended: its error level, or that it was stopped once it had taken
every key and polled for more. The machine starts as `pcscreen demo --keys` starts: mode 3 on a
cleared screen, an empty keyboard buffer, the BIOS clock at 09:00:00 and moving only with Wait
steps. The program needs no code of its own for this: the kit's start-up does it.

KEYS: as for pcscreen demo (pcscreen demo --help), without clicks or resizes; none by default.
--on picks DOSBox's machine (vga by default; a bare vga, ega, cga or mda also does).
--time-limit: a program that neither ends nor polls for more keys in this time (10 seconds
by default) is stopped, with a message.
--png: each one given is written; no two outputs may name one file.
After --, the next argument is the program even when it starts with -.

Exit status: 0 the program ended or was stopped after its keys; 2 a bad option, a program that
cannot run, or DOSBox failing; 5 the time limit stopped the program.
)";

namespace {

// Gives back the status, so that a caller can report and leave in one return statement.
int fail(const std::string& message) {
    std::cerr << "pcscreen: dos: " << shownText(message) << '\n';
    return exitFailure;
}

// Takes the machine with or without the prefix: "dosbox:ega" and "ega" both look up "ega", and
// "dosbox" alone means vga. For a name that is not known the result is empty, and dosCommand words
// the refusal.
std::optional<vpc::Adapter> adapterOf(const std::string& on) {
    if (on == "dosbox") {
        return vpc::Adapter::vga;
    }
    const std::string prefix = "dosbox:";
    return dosbox::adapterOfTarget(on.starts_with(prefix) ? on.substr(prefix.size()) : on);
}

// Needs run.report to hold a value, since it is dereferenced unchecked; dosCommand therefore keeps
// timed-out and failed runs away from here.
int printEnd(const DosCommandLine& line, const dosbox::ProgramRun& run, const std::string& name,
             vpc::Adapter adapter) {
    vpc::Config config;
    // The same adapter that DOSBox was started with, as the report describes that machine's
    // screen.
    config.adapter = adapter;
    vpc::VirtualPC pc(config);
    // Loaded before anything is printed, so a report that cannot be loaded leaves standard output
    // empty.
    if (const std::string error = dosbox::loadMachineImage(*run.report, pc); !error.empty()) {
        return fail(error);
    }
    for (const DumpKind kind : line.dumps) {
        std::cout << (kind == DumpKind::hex ? api::hexDump(pc) : api::textDump(pc));
    }
    if (run.end == dosbox::ProgramRun::End::stopped) {
        std::cout << name << " took every key and polled for more: stopped\n";
    } else {
        std::cout << name << " ended with error level " << run.errorLevel << '\n';
    }
    // The dumps and the end line go out before any picture is tried. The status returned is the
    // pictures' alone: a program that ended with error level 3 has that printed, but it does not
    // become the exit status.
    std::cout.flush();
    return savePictures(line.pngs,
                        [&pc](const std::string& path) { return png::saveScreenshot(pc, path); });
}

}  // namespace

int dosCommand(std::span<const std::string_view> arguments) {
    const DosCommandLine line = parseDosCommandLine(arguments);
    if (!line.error.empty()) {
        return fail(line.error);
    }
    if (line.help) {
        std::cout << dosHelp;
        return exitSuccess;
    }
    if (line.version) {
        printVersion();
        return exitSuccess;
    }
    const std::optional<vpc::Adapter> adapter = adapterOf(line.on);
    if (!adapter) {
        return fail("--on: '" + shownText(line.on) +
                    "' is not dosbox, dosbox:vga, dosbox:ega, dosbox:cga or dosbox:mda");
    }
    // An empty name is the refusal. Only the name is judged here; whether the file exists is
    // tested next.
    const std::string name = dosbox::dosNameOf(line.program);
    if (name.empty()) {
        // Appended, not put in front of a temporary: GCC 12 warns falsely (-Wrestrict) of that.
        return fail(std::string("'")
                        .append(shownText(line.program))
                        .append("' is not a .COM with a DOS name (at most 8 letters or digits, "
                                "then .COM)"));
    }
    std::error_code error;
    // The error_code form does not throw, so a missing file, a directory and a path that cannot be
    // examined all get the same message.
    if (!std::filesystem::is_regular_file(line.program, error)) {
        return fail("cannot read '" + shownText(line.program) + "'");
    }
    std::vector<api::KeyStep> steps;
    // Without --keys the script is an empty string.
    if (const std::string parseError = api::parseKeyScript(line.keys.value_or(""), steps);
        !parseError.empty()) {
        return fail(parseError);
    }
    // A second check on steps that parsed well: the script language also has clicks and resizes,
    // which cannot be typed into a DOS program, and refusal carries the reason.
    const dosbox::KeyStepsFile file = dosbox::makeKeyStepsFile(steps, scriptedStartTicks);
    if (!file.refusal.empty()) {
        return fail(file.refusal);
    }
    // The adapter was checked above, so it can be dereferenced here. The call returns once the
    // program has ended, was stopped or ran out of time.
    const dosbox::ProgramRun run =
        dosbox::runProgram(*dosbox::dosboxMachine(*adapter), line.program, file.bytes,
                           std::chrono::seconds(line.timeLimitSeconds));
    switch (run.end) {
    // Has a status of its own, so that a calling script can tell a program that hangs from one
    // that could not be run.
    case dosbox::ProgramRun::End::timedOut:
        std::cerr << "pcscreen: dos: " << name << " neither ended nor polled for more keys within "
                  << line.timeLimitSeconds << " seconds: stopped\n";
        return exitTimedOut;
    case dosbox::ProgramRun::End::failed:
        return fail(shownText(run.error));
    // Takes every end not named above, and printEnd tells a stopped program from one that ended by
    // itself. A new End value would also land here, and would need a report to show.
    default:
        return printEnd(line, run, name, *adapter);
    }
}

}  // namespace pcscreen::cli
