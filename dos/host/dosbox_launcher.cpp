/*
 * Runs the DOS player in a child DOSBox process and brings its output back as a string.
 * launchPlayer fills a temporary folder with the player, the call list and the configuration,
 * runDosbox starts the process on them and waits under a time limit, and the report is read before
 * the folder goes. Failures travel as one-line strings, empty meaning success.
 */
#include "dos/host/dosbox_launcher.h"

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

// A run takes well under a second; a player that hangs is stopped after this.
constexpr auto runTimeLimit = std::chrono::seconds(60);

// Owns one folder from construction to destruction; an empty path means that it could not be made.
class TemporaryFolder {
public:
    TemporaryFolder() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                              "/pcscreen-dosbox-XXXXXX";
        // mkdtemp replaces the X's in place, so pattern holds the real name only after it
        // succeeds.
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        if (!path_.empty()) {
            // With an error code to fill, a failed removal does not throw out of the destructor.
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }
    // A copy would remove the folder a second time, perhaps while the other object still uses it.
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
std::string runDosbox(const std::string& folder) {
    const std::string conf = folder + "/dosbox.conf";
    const std::string log = folder + "/dosbox.log";
    const pid_t child = fork();
    if (child < 0) {
        return "cannot start DOSBox: fork failed";
    }
    if (child == 0) {
        // Set after the fork, so the parent's environment stays unchanged. The dummy drivers let
        // SDL start without a display or a sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HOME", folder.c_str(), 1);
        // stdout goes to the log first and stderr is then made a copy of it; the other order would
        // leave stderr on the parent's.
        if (freopen(log.c_str(), "w", stdout) == nullptr || dup2(1, 2) < 0 ||
            freopen("/dev/null", "r", stdin) == nullptr) {
            _exit(126);
        }
        execlp("dosbox", "dosbox", "-conf", conf.c_str(), "-noconsole", "-exit",
               static_cast<char*>(nullptr));
        // Reached only when execlp fails. _exit skips the stdio buffers and exit handlers
        // inherited from the parent; 127 is the shell's status for a command not found, and the
        // parent tests for it.
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + runTimeLimit;
    int status = 0;
    for (;;) {
        // WNOHANG gives 0 while the child still runs, so the loop can test the deadline between
        // sleeps of 10 ms.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            break;
        }
        if (done < 0) {
            return "cannot wait for DOSBox";
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Reaps the killed child, which would otherwise stay a zombie.
            waitpid(child, &status, 0);
            return "DOSBox did not finish within 60 seconds";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Other exit statuses count as a finished run; launchPlayer then sees whether a report was
    // written.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        return "DOSBox is not installed (no dosbox on PATH); install the dosbox package";
    }
    if (!WIFEXITED(status)) {
        return "DOSBox ended abnormally";
    }
    return "";
}

}  // namespace

// The autoexec lines are the run itself: PLAYER.COM and OUT.TXT must match the names that
// launchPlayer uses, and the final exit ends DOSBox. The quotes let the folder's path contain
// spaces.
std::string dosboxConfiguration(const std::string& machine, const std::string& folder) {
    std::ostringstream c;
    c << "[sdl]\noutput=surface\n"
         "[dosbox]\nmachine=" << machine << "\nmemsize=4\n"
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
         "mount c \"" << folder << "\"\n"
         "c:\n"
         "PLAYER.COM > OUT.TXT\n"
         "exit\n";
    return c.str();
}

LaunchResult launchPlayer(const std::string& player, const std::string& machine,
                          const std::vector<uint8_t>& callList) {
    TemporaryFolder folder;
    if (folder.path().empty()) {
        return {"", "cannot make a temporary folder for DOSBox"};
    }
    std::error_code copyError;
    fs::copy_file(player, folder.path() + "/PLAYER.COM", copyError);
    if (copyError) {
        return {"", "cannot copy the DOS player " + player + ": " + copyError.message()};
    }
    const std::string calls(callList.begin(), callList.end());
    if (!writeFile(folder.path() + "/CALLS.BIN", calls) ||
        !writeFile(folder.path() + "/dosbox.conf", dosboxConfiguration(machine, folder.path()))) {
        return {"", "cannot write the DOSBox run's files in " + folder.path()};
    }
    if (std::string error = runDosbox(folder.path()); !error.empty()) {
        return {"", error};
    }
    std::ifstream in(folder.path() + "/OUT.TXT", std::ios::binary);
    if (!in) {
        return {"", "the DOS player wrote no report under DOSBox"};
    }
    std::ostringstream report;
    // An OUT.TXT that exists but is empty gives an empty report and an empty error.
    report << in.rdbuf();
    return {report.str(), ""};
}

}  // namespace pcscreen::dosbox
