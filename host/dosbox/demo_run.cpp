#include "host/dosbox/demo_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "host/dosbox/dos_program_path.h"
#include "host/dosbox/dosbox_launcher.h"
#include "host/process/replacement_file.h"

namespace pcscreen::dosbox {

const char* const demoDataFiles[8] = {
    "PROPERTY.DBF", "LANDLORD.DBF", "AGENCY.DBF", "LETTING.DBF",
    "PROPERTY.NEW", "LANDLORD.NEW", "AGENCY.NEW", "LETTING.NEW",
};

namespace {

// The bytes of the regular file at path, or nullopt for anything else (missing, a FIFO, a
// device, a folder), which DEMO.COM is not given and which is never touched.
std::optional<std::string> readRegular(const std::string& path) {
    const process::OpenedForFile file = process::openRegularFile(path);
    if (file.error != process::FileError::none) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(file.fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        bytes.append(buffer, static_cast<size_t>(n > 0 ? n : 0));
    }
    close(file.fd);
    if (n < 0) {
        return std::nullopt;
    }
    return bytes;
}

// The file's new bytes in a new file beside it, with its rights, then renamed over it: whole
// or not at all. An empty string when done, else a one-line reason.
std::string replaceFile(const std::string& path, const std::string& bytes) {
    const std::string partial = path + ".pcscreen-" + std::to_string(getpid());
    const process::OpenedForFile file = process::createReplacement(partial, path);
    if (file.error == process::FileError::notRegular) {
        return "cannot write " + path + ": not a regular file";
    }
    if (file.error != process::FileError::none) {
        return "cannot write " + path + ": " + std::strerror(file.errorNumber);
    }
    bool done = process::writeAll(file.fd, bytes.data(), bytes.size());
    int error = errno;
    if (!process::syncAndClose(file.fd) && done) {
        done = false;
        error = errno;
    }
    if (done && !process::putInPlace(partial, path)) {
        done = false;
        error = errno;
    }
    if (!done) {
        unlink(partial.c_str());
        return "cannot write " + path + ": " + std::strerror(error);
    }
    return "";
}

// The lists' files that DEMO.COM changed, made or removed, into the data directory; those it
// left as they went in stay as they are, and what was not given to it is never touched.
std::string handBack(const DosboxOutcome& outcome, const std::string& dataDirectory,
                     const std::map<std::string, std::string>& given) {
    for (const char* name : demoDataFiles) {
        const std::string path = dataDirectory + "/" + name;
        const auto sent = given.find(name);
        const auto back = std::find_if(outcome.handedBack.begin(), outcome.handedBack.end(),
                                       [name](const DosFile& file) { return file.name == name; });
        if (back != outcome.handedBack.end()) {
            if (sent != given.end() && sent->second == back->contents) {
                continue;
            }
            if (std::string error = replaceFile(path, back->contents); !error.empty()) {
                return error;
            }
        } else if (sent != given.end()) {
            // Removed by DEMO.COM: the file, or the link that led to it, and nothing else.
            struct stat status {};
            if (lstat(path.c_str(), &status) == 0 &&
                (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) && unlink(path.c_str()) != 0) {
                return "cannot remove " + path + ": " + std::strerror(errno);
            }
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
    std::map<std::string, std::string> given;
    for (const char* name : demoDataFiles) {
        if (std::optional<std::string> bytes = readRegular(dataDirectory + "/" + name)) {
            session.files.push_back({name, "", *bytes});
            given.emplace(name, std::move(*bytes));
        }
        session.handedBack.push_back(name);
    }
    const DosboxOutcome outcome = runInDosbox(session);
    if (outcome.error.empty() || outcome.outputMissing) {
        if (std::string failed = handBack(outcome, dataDirectory, given); !failed.empty()) {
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
