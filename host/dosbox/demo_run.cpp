#include "host/dosbox/demo_run.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/dosbox/dos_program_path.h"
#include "host/dosbox/dosbox_launcher.h"

namespace pcscreen::dosbox {

namespace fs = std::filesystem;

const char* const demoDataFiles[8] = {
    "PROPERTY.DBF", "LANDLORD.DBF", "AGENCY.DBF", "LETTING.DBF",
    "PROPERTY.NEW", "LANDLORD.NEW", "AGENCY.NEW", "LETTING.NEW",
};

namespace {

// The file's new bytes under a name of its own beside it, then renamed over it: whole or not at
// all. An empty string when done, else a one-line reason.
std::string replaceFile(const std::string& path, const std::string& bytes) {
    const std::string partial = path + ".pcscreen-" + std::to_string(getpid());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            return "cannot write " + path;
        }
    }
    std::error_code failed;
    fs::rename(partial, path, failed);
    if (failed) {
        fs::remove(partial, failed);
        return "cannot write " + path;
    }
    return "";
}

// The lists' files as DOSBox left them, into the data directory.
std::string handBack(const DosboxOutcome& outcome, const std::string& dataDirectory) {
    for (const char* name : demoDataFiles) {
        const std::string path = dataDirectory + "/" + name;
        bool there = false;
        for (const DosFile& file : outcome.handedBack) {
            if (file.name == name) {
                there = true;
                if (std::string error = replaceFile(path, file.contents); !error.empty()) {
                    return error;
                }
            }
        }
        std::error_code ignored;
        if (!there && fs::exists(path, ignored) && !fs::remove(path, ignored)) {
            return "cannot remove " + path;
        }
    }
    return "";
}

}  // namespace

std::string demoPath() {
    return dosProgramPath("PCSCREEN_DOS_DEMO", "DEMO.COM", PCSCREEN_DOS_DEMO);
}

std::optional<PlayerReport> runDemo(const std::string& machine, const std::string& keySteps,
                                    const std::string& dataDirectory, std::string& error) {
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
    for (const char* name : demoDataFiles) {
        const std::string path = dataDirectory + "/" + name;
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored)) {
            session.files.push_back({name, path, ""});
        }
        session.handedBack.push_back(name);
    }
    const DosboxOutcome outcome = runInDosbox(session);
    if (outcome.error.empty() || outcome.outputMissing) {
        if (std::string failed = handBack(outcome, dataDirectory); !failed.empty()) {
            error = failed;
            return std::nullopt;
        }
    }
    if (!outcome.error.empty()) {
        error = outcome.error;
        return std::nullopt;
    }
    if (outcome.output.starts_with("?")) {
        const size_t end = outcome.output.find_first_of("\r\n");
        error = "DEMO.COM failed: " + outcome.output.substr(1, end - 1);
        return std::nullopt;
    }
    return parsePlayerReport(outcome.output, error);
}

}  // namespace pcscreen::dosbox
