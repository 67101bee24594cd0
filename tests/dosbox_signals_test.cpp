// A signal that ends `pcscreen demo --on dosbox` while DOSBox runs ends DOSBox too, and the
// run's temporary folder goes with it; pcscreen then ends of that signal. Needs DOSBox: fails,
// never skips, without it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The parent of a process and its command name, from /proc; nullopt once it is gone.
struct ProcessInfo {
    pid_t parent;
    std::string name;
};

std::optional<ProcessInfo> processInfo(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) {
        return std::nullopt;
    }
    const size_t open = stat.find('(');
    const size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) {
        return std::nullopt;
    }
    ProcessInfo info{0, stat.substr(open + 1, close - open - 1)};
    char state = 0;
    std::istringstream rest(stat.substr(close + 2));
    rest >> state >> info.parent;
    return info;
}

// A child of parent named dosbox; 0 when there is none.
pid_t dosboxChildOf(pid_t parent) {
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stoi(name));
        const std::optional<ProcessInfo> info = processInfo(pid);
        if (info && info->parent == parent && info->name == "dosbox") {
            return pid;
        }
    }
    return 0;
}

bool gone(pid_t pid) {
    return kill(pid, 0) != 0 && errno == ESRCH;
}

class DosboxSignals : public ::testing::TestWithParam<int> {};

TEST_P(DosboxSignals, EndDosboxAndRemoveItsFolder) {
    const int signal = GetParam();
    const fs::path temporary =
        fs::temp_directory_path() /
        ("pcscreen_dosbox_signals_" + std::to_string(getpid()) + "_" + std::to_string(signal));
    fs::remove_all(temporary);
    fs::create_directories(temporary);
    // Ten hours without keys: well beyond the test, well within DOSBox's time limit.
    std::string keys = "Wait:3600";
    for (int i = 1; i < 10; ++i) {
        keys += ",Wait:3600";
    }
    const pid_t demo = fork();
    ASSERT_GE(demo, 0);
    if (demo == 0) {
        setenv("TMPDIR", temporary.c_str(), 1);
        execl(PCSCREEN_CLI, PCSCREEN_CLI, "demo", "--on", "dosbox", "--keys", keys.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }

    pid_t dosbox = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((dosbox = dosboxChildOf(demo)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Running for a moment: past its start, inside the demo.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const bool folderMade = !fs::is_empty(temporary);
    ASSERT_EQ(kill(demo, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(demo, &status, 0), demo);

    ASSERT_NE(dosbox, 0) << "DOSBox never started";
    EXPECT_TRUE(folderMade);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_TRUE(gone(dosbox)) << "DOSBox " << dosbox << " still runs";
    EXPECT_TRUE(fs::is_empty(temporary)) << "the run's folder is left in " << temporary;
    if (!gone(dosbox)) {
        kill(dosbox, SIGKILL);
    }
    fs::remove_all(temporary);
}

INSTANTIATE_TEST_SUITE_P(Signals, DosboxSignals,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGPIPE, SIGALRM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
