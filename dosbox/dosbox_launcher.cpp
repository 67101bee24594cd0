/*
 * Runs DOS programs in a headless DOSBox and hands back what they wrote. runInDosbox fills a
 * temporary folder with the session's files, a RUN.BAT and a configuration that mounts the folder
 * as drive C:, then starts DOSBox as a child process and polls it up to a time limit. Results
 * travel only through files in that folder, so they are read before it is deleted on return.
 * launchPlayer is a ready-made session for PLAYER.COM.
 */
#include "dosbox/dosbox_launcher.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace pcscreen::dosbox {

namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
public:
    TemporaryFolder() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                              "/pcscreen-dosbox-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. On
        // failure path_ stays empty, which is what runInDosbox tests and what keeps the destructor
        // from removing anything.
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }
    // A copy would delete the same folder a second time, perhaps while the first owner still uses
    // it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// DOSBox writes its own configuration file under HOME when it finds none: HOME is the run's
// folder, so that nothing outside it changes.
std::string runDosbox(const std::string& folder, std::chrono::seconds limit, bool& timedOut) {
    const std::string conf = folder + "/dosbox.conf";
    const std::string log = folder + "/dosbox.log";
    const pid_t child = fork();
    if (child < 0) {
        return "cannot start DOSBox: fork failed";
    }
    if (child == 0) {
        // Set after the fork, so the caller's own environment keeps its values. The dummy drivers
        // let SDL run without a display or a sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HOME", folder.c_str(), 1);
        // Standard output goes to the log first; dup2 then points standard error at the same file.
        // In the other order errors would still reach the caller's terminal.
        if (freopen(log.c_str(), "w", stdout) == nullptr || dup2(1, 2) < 0 ||
            freopen("/dev/null", "r", stdin) == nullptr) {
            _exit(126);
        }
        execlp("dosbox", "dosbox", "-conf", conf.c_str(), "-noconsole", "-exit",
               static_cast<char*>(nullptr));
        // Reached only when execlp fails. _exit skips the exit handlers and stream buffers
        // inherited from the parent, and 127 is the code the parent reads below as "not
        // installed".
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        // WNOHANG makes waitpid return 0 while the child still runs, so the loop can check the
        // deadline between sleeps of 10 ms.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            break;
        }
        if (done < 0) {
            return "cannot wait for DOSBox";
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed child must still be waited for, or it would remain as a zombie process.
            waitpid(child, &status, 0);
            timedOut = true;
            return "DOSBox did not finish within " + std::to_string(limit.count()) + " seconds";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        return "DOSBox is not installed (no dosbox on PATH); install the dosbox package";
    }
    if (!WIFEXITED(status)) {
        return "DOSBox ended abnormally";
    }
    return "";
}

// The machine name goes in as given. The autoexec part uses "call" so that control comes back from
// RUN.BAT and the "exit" after it closes DOSBox.
std::string configuration(const std::string& machine, const std::string& folder) {
    std::ostringstream c;
    c << "[sdl]\noutput=surface\n"
         "[dosbox]\nmachine="
      << machine
      << "\nmemsize=4\n"
         "[render]\nframeskip=10\n"
         "[cpu]\ncore=auto\ncycles=max\n"
         "[mixer]\nnosound=true\n"
         "[speaker]\npcspeaker=false\ntandy=off\ndisney=false\n"
         "[sblaster]\nsbtype=none\noplmode=none\n"
         "[gus]\ngus=false\n"
         "[midi]\nmpu401=none\nmididevice=none\n"
         "[serial]\nserial1=disabled\nserial2=disabled\nserial3=disabled\nserial4=disabled\n"
         "[dos]\nxms=false\nems=false\numb=false\n"
         "[ipx]\nipx=false\n"
         "[autoexec]\n"
         "mount c \""
      << folder
      << "\"\n"
         "c:\n"
         "call RUN.BAT\n"
         "exit\n";
    return c.str();
}

// The commands, then the last one's error level into LEVEL.TXT. IF ERRORLEVEL n holds for every
// n up to the level, so the last SET that runs leaves the level itself; the redirection stays off
// those lines, since DOS opens a line's output file even when its IF fails.
std::string batchFile(const std::vector<std::string>& commands) {
    std::string batch = "@ECHO OFF\r\n";
    for (const std::string& command : commands) {
        batch += command + "\r\n";
    }
    // Level 0 needs this line because the tests start at 1. With a level of 3 the lines for 1, 2
    // and 3 run and the rest fail, leaving LEVEL at 3.
    batch += "SET LEVEL=0\r\n";
    for (int level = 1; level <= 255; ++level) {
        batch += "IF ERRORLEVEL " + std::to_string(level) + " SET LEVEL=" + std::to_string(level) +
                 "\r\n";
    }
    return batch + "ECHO %LEVEL%>LEVEL.TXT\r\n";
}

// A file that cannot be opened reads as an empty string, so callers who must tell missing from
// empty check that it exists first.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

DosboxOutcome runInDosbox(const DosboxSession& session) {
    TemporaryFolder folder;
    if (folder.path().empty()) {
        return {"", 0, "cannot make a temporary folder for DOSBox"};
    }
    for (const DosFile& file : session.files) {
        const std::string target = folder.path() + "/" + file.name;
        // A host path wins over contents. copy_file refuses an existing target, so two host files
        // with the same name end in an error.
        if (!file.hostPath.empty()) {
            std::error_code copyError;
            fs::copy_file(file.hostPath, target, copyError);
            if (copyError) {
                return {"", 0, "cannot copy " + file.hostPath + ": " + copyError.message()};
            }
        } else if (!writeFile(target, file.contents)) {
            return {"", 0, "cannot write " + target};
        }
    }
    // Written after the session's files, so a session file named RUN.BAT or dosbox.conf would be
    // replaced.
    if (!writeFile(folder.path() + "/RUN.BAT", batchFile(session.commands)) ||
        !writeFile(folder.path() + "/dosbox.conf", configuration(session.machine, folder.path()))) {
        return {"", 0, "cannot write the DOSBox run's files in " + folder.path()};
    }
    bool timedOut = false;
    if (std::string error = runDosbox(folder.path(), session.timeLimit, timedOut); !error.empty()) {
        return {"", 0, error, timedOut};
    }
    DosboxOutcome outcome;
    for (const std::string& name : session.handedBack) {
        const std::string path = folder.path() + "/" + name;
        // A file the program did not write is left out of the list without an error, unlike the
        // session's output below.
        if (fs::exists(path)) {
            outcome.handedBack.push_back({name, "", readFile(path)});
        }
    }
    const std::string level = readFile(folder.path() + "/LEVEL.TXT");
    // atoi stops at the line end that ECHO adds. A missing or empty LEVEL.TXT counts as level 0.
    outcome.errorLevel = level.empty() ? 0 : std::atoi(level.c_str());
    if (!session.output.empty()) {
        const std::string path = folder.path() + "/" + session.output;
        if (!fs::exists(path)) {
            outcome.error = "the DOS program wrote no " + session.output + " under DOSBox";
            // The error level and the files handed back are already in outcome, so the caller gets
            // them along with this error.
            outcome.outputMissing = true;
            return outcome;
        }
        outcome.output = readFile(path);
    }
    return outcome;
}

// The call list is passed as raw bytes in CALLS.BIN, which is not named on the command line. The
// program's error level is not looked at here; only a failed run gives an error.
LaunchResult launchPlayer(const std::string& player, const std::string& machine,
                          const std::vector<uint8_t>& callList) {
    DosboxSession session;
    session.machine = machine;
    session.files = {{"PLAYER.COM", player, ""},
                     {"CALLS.BIN", "", std::string(callList.begin(), callList.end())}};
    session.commands = {"PLAYER.COM > OUT.TXT"};
    session.output = "OUT.TXT";
    const DosboxOutcome outcome = runInDosbox(session);
    if (!outcome.error.empty()) {
        return {"", outcome.error};
    }
    return {outcome.output, ""};
}

}  // namespace pcscreen::dosbox
