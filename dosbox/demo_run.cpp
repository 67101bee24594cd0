/*
 * Runs DEMO.COM in one DOSBox session with the key steps as a file beside it, then turns the text
 * it printed into a report or a one-line error.
 */
#include "dosbox/demo_run.h"

#include "dosbox/dos_program_path.h"
#include "dosbox/dosbox_launcher.h"

namespace pcscreen::dosbox {

std::string demoPath() {
    return dosProgramPath("PCSCREEN_DOS_DEMO", "DEMO.COM", PCSCREEN_DOS_DEMO);
}

std::optional<PlayerReport> runDemo(const std::string& machine, const std::string& keySteps,
                                    std::string& error) {
    const std::string demo = demoPath();
    if (demo.empty()) {
        error = "this build has no DEMO.COM (the compiler lacks -m16)";
        return std::nullopt;
    }
    DosboxSession session;
    session.machine = machine;
    session.files = {{"DEMO.COM", demo, ""}, {"KEYS.BIN", "", keySteps}};
    session.commands = {"DEMO.COM KEYS.BIN > OUT.TXT"};
    session.output = "OUT.TXT";
    const DosboxOutcome outcome = runInDosbox(session);
    if (!outcome.error.empty()) {
        error = outcome.error;
        return std::nullopt;
    }
    // A leading '?' marks a failure message. "?bad key\r\n" has its line end at 8, so substr(1, 7)
    // gives "bad key"; without a line end the whole rest is taken.
    if (outcome.output.starts_with("?")) {
        const size_t end = outcome.output.find_first_of("\r\n");
        error = "DEMO.COM failed: " + outcome.output.substr(1, end - 1);
        return std::nullopt;
    }
    return parsePlayerReport(outcome.output, error);
}

}  // namespace pcscreen::dosbox
