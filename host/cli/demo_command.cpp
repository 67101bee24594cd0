/*
 * Picks one way to carry out a parsed demo command line: help, version, sample tables, a report,
 * DOSBox, the virtual PC or the terminal, tested in that order. The last two each open a Session
 * and hand it to runToTheEnd, which closes the recording and then emits the final output, also
 * when the abort key ends the demo. A data directory is checked and set before any work that could
 * use it. Each path gives back the exit status.
 */
#include "host/cli/demo_command.h"
#include "host/cli/version.h"

#include <pcscreen/session.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include "demo/host/demo_files.h"
#include "demo/host/demo_on_session.h"
#include "host/cli/demo_command_line.h"
#include "host/cli/demo_on_dosbox.h"
#include "host/cli/demo_report_command.h"
#include "host/cli/exit_status.h"
#include "host/cli/final_output.h"
#include "host/cli/owed_at_abort.h"
#include "host/cli/scripted_start.h"
#include "host/cli/shown_text.h"
#include "host/sample/sample_tables.h"

namespace pcscreen::cli {

// A raw string, so its line breaks and indents print as they stand. The limits in it are plain
// text, not taken from the code: a change to sample::maxSampleProperties, to the limit of --days
// or to an option in parseDemoCommandLine has to be made here too.
const char* const demoHelp =
    R"(Usage: pcscreen demo [--data DIR] [--record FILE]
       pcscreen demo --sample N [--data DIR]
       pcscreen demo --keys KEYS [--data DIR] [--dump hex|text]... [--png FILE]... [--record FILE]
       pcscreen demo --on dosbox[:vga|ega|cga|mda] --keys KEYS [--data DIR] [--dump hex|text]...
                     [--png FILE]...
       pcscreen demo --report NAME [--data DIR] [--to FILE] [--days N] [--town TOWN]
                     [--landlord CODE]

A lettings office built on the library: a main menu in a titled box with a drop shadow, and
for properties, landlords, agencies and lettings a browse screen (type to find a record),
each record opened into a form (Enter), added (Ins) and deleted (Del); help on F1 over any
screen, the time on the status line after a few seconds without keys, the mouse. Esc goes
back (and leaves from the main menu); Alt-C, the abort key, ends the program at once.

The lists are kept in xBase table files (PROPERTY.DBF, LANDLORD.DBF, AGENCY.DBF, LETTING.DBF)
in the working directory, or in DIR with --data; each change is saved at once. A list without
a file starts with a dozen made-up records. --sample N (1 to 99999) writes the four tables
instead, made up for N properties, with a landlord for every eight, an agency for every five
hundred and a letting for two properties in three, and ends: for trying a large office. It
writes nothing where a table of one of those names is (in any case).

Without --keys it runs on the terminal, the screen filling it (80x24 or larger; resize it at
will), with the mouse. With --keys it runs on a virtual PC of 80x25 without a terminal, typing
KEYS (one list), then prints the dumps asked for and writes the picture to each --png FILE,
also when Alt-C ends it; the BIOS clock starts at 09:00:00. --record FILE (once) writes what
the terminal was sent, with its times, as an asciicast v2 file (asciinema play FILE); with
--keys, the frames an 80x25 xterm-256color would have been sent. A regular FILE is replaced
when the demo ends, or when a signal ends it (whole up to the last frame), keeping its mode;
a recording that cannot be written whole leaves it as it was. A FIFO or a device is written
through, a symbolic link followed to its target. No two outputs may name the same file.
--on dosbox runs DEMO.COM under DOSBox instead, typing the same KEYS (no clicks, wheel steps
or resizes), and prints what the virtual PC's run prints; DEMO.COM reads and writes the
lists' files in the same directory.

--report NAME writes a report of the lists' files without the screen, to standard output or
whole to --to FILE (a file that could not be written whole is left as it was): rent-roll
(every property, its landlord and rent, the total), landlords (each landlord's properties with
a subtotal), ending (the lettings whose last day is within --days N days of today, 30 unless
given), vacant (the properties no letting runs in today) or tenants. --town TOWN and
--landlord CODE keep the properties of one town or one landlord. An unknown NAME lists the
names; a report whose files cannot be read says which, with status 2.

KEYS is a comma-separated list of steps:
  Up Down Left Right Home End PgUp PgDn Ins Del F1-F12 Enter Esc Tab Backspace Space Comma
  a single character (a, Q, 7, ?)
  prefixes Shift- Ctrl- Alt- (Alt-C, Ctrl-F5, Shift-Tab, Alt-x)
  0xWORD        a BIOS keystroke word (scan code, character)
  Click:ROW:COL a left click on a cell (zero-based)
  WheelUp:ROW:COL, WheelDown:ROW:COL
                a notch of the mouse wheel up or down with the pointer on a cell
  Wait:SECONDS  time passing without keys
  Resize:CxR    the screen becomes C columns by R rows (the same size: a redraw): 1 to 255
                columns, 2 to 255 rows, at most 16384 cells
for example: Down,Enter,Wait:5,Esc

Exit status: 0 the demo ended (or the sample was written); 2 a bad option or no terminal, a
picture that cannot be written, or a sample not written; 3 the abort key ended it; 4 the
recording or standard output could not be written (one line on standard error). A signal
that ends it gives the terminal back first, and ends it with that signal's status (128 +
the signal in a shell).
)";

namespace {

// Ends the session; a recording that could not be written whole is told as standard output's
// failures are, in one line with status 4.
int finishRecording(Session& session) {
    // An empty string means success. This is called after every run, with --record or without.
    const std::string error = session.finish();
    if (error.empty()) {
        return exitSuccess;
    }
    std::cerr << "pcscreen: --record: " << shownText(error) << '\n';
    return exitOutputFailure;
}

// Runs the demo, then settles the recording and what finalOutput prints and writes; the exit
// status. The abort key's exit settles the same, keeping its own status.
int runToTheEnd(Session& session, const std::function<int()>& finalOutput) {
    // Both steps run whatever the first one gives, so a failed recording does not cost the user
    // the dumps and pictures. If both fail, the final output's status wins: a recording's 4 with a
    // picture's 2 gives 2.
    const auto settle = [&session, &finalOutput] {
        const int recorded = finishRecording(session);
        const int written = finalOutput();
        return written != exitSuccess ? written : recorded;
    };
    {
        // The inner block ends owed's life as soon as the demo returns, before the settle() below,
        // so the work is owed only while the demo runs. The callback drops settle's result because
        // the abort exit has a status of its own. settle is held by reference and so has to be
        // declared outside the block.
        const OwedAtAbort owed([&settle] { settle(); });
        demo::runDemoOn(session);
    }
    return settle();
}

// There are no dumps or pictures to make here, as the parser refuses both without --keys. The
// final output is therefore a plain success, and the exit status is the recording's.
int onTerminal(const DemoCommandLine& line) {
    SessionOptions options;
    options.application = "pcscreen";
    // An empty name stands for no recording. The parser refuses an empty --record, so the two
    // cases cannot be confused.
    options.record = line.record.value_or("");
    std::string error;
    std::unique_ptr<Session> session = Session::onTerminal(options, error);
    if (!session) {
        std::cerr << "pcscreen: demo: " << shownText(error)
                  << " (pcscreen demo --keys KEYS runs it without one)\n";
        return exitFailure;
    }
    return runToTheEnd(*session, [] { return exitSuccess; });
}

// Needs line.keys to hold a value, since it is dereferenced unchecked; demoCommand calls this only
// when it does.
int scripted(const DemoCommandLine& line) {
    SessionOptions options;
    options.keys = *line.keys;
    // A fixed start for the clock, so that the time the demo shows does not depend on when it is
    // run.
    options.startSeconds = scriptedStartSeconds;
    options.record = line.record.value_or("");
    std::string error;
    std::unique_ptr<Session> session = Session::headless(options, error);
    if (!session) {
        std::cerr << "pcscreen: " << shownText(error) << '\n';
        return exitFailure;
    }
    // This callback reads the screen after session.finish() has been called, so the session object
    // has to live on until then. It does: the unique_ptr belongs to this function, which waits for
    // runToTheEnd.
    return runToTheEnd(*session, [&line, &session] {
        for (const DumpKind kind : line.dumps) {
            std::cout << (kind == DumpKind::hex ? session->hexDump() : session->textDump());
        }
        // Hands the dumps over before any picture is tried, so they are out even when a picture
        // fails.
        std::cout.flush();
        return savePictures(line.pngs,
                            [&session](const std::string& path) { return session->savePng(path); });
    });
}

}  // namespace

int demoCommand(std::span<const std::string_view> arguments) {
    const DemoCommandLine line = parseDemoCommandLine(arguments);
    if (!line.error.empty()) {
        std::cerr << "pcscreen: demo: " << shownText(line.error) << '\n';
        return exitFailure;
    }
    // Help wins over --version when both are given, and neither is reached if the line has an
    // error.
    if (line.help) {
        std::cout << demoHelp;
        return exitSuccess;
    }
    if (line.version) {
        printVersion();
        return exitSuccess;
    }
    if (line.data) {
        std::error_code failed;
        // The error_code form does not throw: a path that cannot be examined counts as no
        // directory and gets the same message as a missing one.
        if (!std::filesystem::is_directory(*line.data, failed)) {
            std::cerr << "pcscreen: demo: --data " << shownText(*line.data)
                      << ": no such directory\n";
            return exitFailure;
        }
        demo::setDemoDataDirectory(*line.data);
    }
    // The tables go to the directory checked above, or to the working directory. Nothing is run,
    // so no session is opened.
    if (line.sample) {
        const std::string error = sample::writeSampleTables(line.data.value_or("."), *line.sample);
        if (!error.empty()) {
            std::cerr << "pcscreen: demo: --sample: " << shownText(error) << '\n';
            return exitFailure;
        }
        return exitSuccess;
    }
    if (line.report) {
        return demoReportCommand(line);
    }
    // Tested before keys, because a DOSBox run has both set and would otherwise go to the virtual
    // PC. With --on but no --keys it still goes to demoOnDosbox, which refuses it with its own
    // message.
    if (line.on) {
        return demoOnDosbox(line);
    }
    return line.keys ? scripted(line) : onTerminal(line);
}

}  // namespace pcscreen::cli
