/*
 * Runs a .COM program under DOSBox with its key steps beside it and sorts the outcome. A time-out
 * is looked at first, then an error of the session, then a failure that the program itself wrote,
 * and only then is the report parsed. The run's end starts as failed, so the returns that set just
 * an error count as failures.
 */
#include "host/dosbox/program_run.h"

#include <cctype>
#include <filesystem>

#include "host/dosbox/dosbox_launcher.h"

namespace pcscreen::dosbox {

namespace {

bool dosNameCharacter(char c) {
    // The cast is needed because isalnum is undefined for a negative char, as a byte above 127 can
    // be.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '$' ||
           c == '~' || c == '!' || c == '#' || c == '%' || c == '&' || c == '@';
}

}  // namespace

std::string dosNameOf(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    const size_t dot = name.find('.');
    // DEMO.COM has its dot at 4 and a size of 8, and 8 - 4 = 4 is the dot with three letters. A
    // dot at 0 or beyond 8 breaks the 8.3 form.
    if (dot == std::string::npos || dot == 0 || dot > 8 || name.size() - dot != 4) {
        return "";
    }
    std::string upper;
    for (size_t i = 0; i < name.size(); ++i) {
        // Only the first dot is let through, so a second one is refused as a bad character.
        if (i != dot && !dosNameCharacter(name[i])) {
            return "";
        }
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(name[i]))));
    }
    return upper.ends_with(".COM") ? upper : "";
}

ProgramRun runProgram(const std::string& machine, const std::string& program,
                      const std::string& keySteps, std::chrono::seconds timeLimit) {
    ProgramRun run;
    const std::string name = dosNameOf(program);
    DosboxSession session;
    session.machine = machine;
    // Run under a name of pcscreen's: DOSBox's shell takes EXIT.COM, CLS.COM or DIR.COM for its
    // own command, and NUL.COM or CON.COM for a device.
    session.files = {{"PROGRAM.COM", program, ""}, {"KEYS.BIN", "", keySteps}};
    session.commands = {"SET PCSCREEN_KEYS=KEYS.BIN", "SET PCSCREEN_REPORT=REPORT.TXT",
                        "PROGRAM.COM"};
    session.output = "REPORT.TXT";
    session.timeLimit = timeLimit;
    const DosboxOutcome outcome = runInDosbox(session);
    if (outcome.timedOut) {
        run.end = ProgramRun::End::timedOut;
        return run;
    }
    if (!outcome.error.empty()) {
        run.error =
            outcome.outputMissing
                ? name + " ended without the kit's report: is it built with the pcscreen kit?"
                : outcome.error;
        return run;
    }
    if (outcome.output.starts_with("?")) {
        // For "?no file" and a line end, end is 8 and substr(1, 7) gives "no file". Without a line
        // end the count is huge and the rest is taken.
        const size_t end = outcome.output.find_first_of("\r\n");
        run.error = name + "'s scripted run failed: " + outcome.output.substr(1, end - 1);
        return run;
    }
    run.report = parsePlayerReport(outcome.output, run.error);
    // parsePlayerReport has put its reason in run.error already.
    if (!run.report) {
        return run;
    }
    run.errorLevel = outcome.errorLevel;
    run.end = run.report->stoppedAfterKeys ? ProgramRun::End::stopped : ProgramRun::End::ended;
    return run;
}

}  // namespace pcscreen::dosbox
