#include "host/dosbox/dosbox_launcher.h"

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/dosbox/ending_signals.h"
#include "host/dosbox/run_folder.h"

namespace pcscreen::dosbox {

namespace {

namespace fs = std::filesystem;

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Ends DOSBox and whatever it started, and reaps it.
void endGroup(pid_t child) {
    kill(-child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

// DOSBox starts in the run's folder and names it only as ".", so that no path of the user's
// (TMPDIR's, of any length and any characters) reaches its configuration or its buffers. It
// writes its own configuration file under HOME when it finds none: HOME is the run's folder, so
// that nothing outside it changes. It runs in a process group of its own, which a signal that
// ends this process ends first; should this process die without that (SIGKILL), the kernel ends
// DOSBox too, and the next run removes the folder.
std::string runDosbox(const std::string& folder, std::chrono::seconds limit, bool& timedOut,
                      EndingSignals& signals) {
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        return "cannot start DOSBox: fork failed";
    }
    if (child == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(126);
        }
        pthread_sigmask(SIG_SETMASK, &signals.previousMask(), nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HOME", ".", 1);
        if (chdir(folder.c_str()) != 0 || freopen("dosbox.log", "w", stdout) == nullptr ||
            dup2(1, 2) < 0 || freopen("/dev/null", "r", stdin) == nullptr) {
            _exit(126);
        }
        execlp("dosbox", "dosbox", "-conf", "dosbox.conf", "-noconsole", "-exit",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(child, child);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            break;
        }
        if (done < 0) {
            return "cannot wait for DOSBox";
        }
        if (std::chrono::steady_clock::now() > deadline) {
            endGroup(child);
            timedOut = true;
            return "DOSBox did not finish within " + std::to_string(limit.count()) + " seconds";
        }
        if (const int signal = signals.wait(100); signal != 0) {
            endGroup(child);
            return std::string("DOSBox stopped: ") + strsignal(signal);
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        return "DOSBox is not installed (no dosbox on PATH); install the dosbox package";
    }
    if (!WIFEXITED(status)) {
        return "DOSBox ended abnormally";
    }
    return "";
}

std::string configuration(const std::string& machine) {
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
         "mount c .\n"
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
    batch += "SET LEVEL=0\r\n";
    for (int level = 1; level <= 255; ++level) {
        batch += "IF ERRORLEVEL " + std::to_string(level) + " SET LEVEL=" + std::to_string(level) +
                 "\r\n";
    }
    return batch + "ECHO %LEVEL%>LEVEL.TXT\r\n";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

namespace {

DosboxOutcome runInFolder(const DosboxSession& session, EndingSignals& signals) {
    const RunFolder folder;
    if (folder.path().empty()) {
        return {"", 0, "cannot make a temporary folder for DOSBox"};
    }
    for (const DosFile& file : session.files) {
        const std::string target = folder.path() + "/" + file.name;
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
    if (!writeFile(folder.path() + "/RUN.BAT", batchFile(session.commands)) ||
        !writeFile(folder.path() + "/dosbox.conf", configuration(session.machine))) {
        return {"", 0, "cannot write the DOSBox run's files in " + folder.path()};
    }
    bool timedOut = false;
    if (std::string error = runDosbox(folder.path(), session.timeLimit, timedOut, signals);
        !error.empty()) {
        return {"", 0, error, timedOut};
    }
    DosboxOutcome outcome;
    for (const std::string& name : session.handedBack) {
        const std::string path = folder.path() + "/" + name;
        if (fs::exists(path)) {
            outcome.handedBack.push_back({name, "", readFile(path)});
        }
    }
    const std::string level = readFile(folder.path() + "/LEVEL.TXT");
    outcome.errorLevel = level.empty() ? 0 : std::atoi(level.c_str());
    if (!session.output.empty()) {
        const std::string path = folder.path() + "/" + session.output;
        if (!fs::exists(path)) {
            outcome.error = "the DOS program wrote no " + session.output + " under DOSBox";
            outcome.outputMissing = true;
            return outcome;
        }
        outcome.output = readFile(path);
    }
    return outcome;
}

}  // namespace

// A signal that would end the process while DOSBox runs ends DOSBox, then the folder goes, and
// then the signal ends the process (as the signals' holder goes, after the folder).
DosboxOutcome runInDosbox(const DosboxSession& session) {
    EndingSignals signals;
    return runInFolder(session, signals);
}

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
