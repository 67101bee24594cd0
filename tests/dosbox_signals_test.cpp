// A signal that ends `pcscreen demo --on dosbox` while DOSBox runs ends DOSBox too, and the
// run's temporary folder goes with it; pcscreen then ends of that signal. After SIGKILL, which
// nothing can catch, the next run removes the folder. Needs DOSBox: fails, never skips, without
// it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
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

// `pcscreen demo --on dosbox` with TMPDIR set, typing keys; its process id.
pid_t startDemo(const fs::path& tmpdir, const std::string& keys) {
    const pid_t demo = fork();
    if (demo == 0) {
        setenv("TMPDIR", tmpdir.c_str(), 1);
        execl(PCSCREEN_CLI, PCSCREEN_CLI, "demo", "--on", "dosbox", "--keys", keys.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return demo;
}

// Ten hours without keys: well beyond a test, well within DOSBox's time limit.
std::string tenHours() {
    std::string keys = "Wait:3600";
    for (int i = 1; i < 10; ++i) {
        keys += ",Wait:3600";
    }
    return keys;
}

// The DOSBox that demo starts, once it has run for a moment (past its start, inside the demo);
// 0 when none starts.
pid_t dosboxRunning(pid_t demo) {
    pid_t dosbox = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((dosbox = dosboxChildOf(demo)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return dosbox;
}

fs::path freshFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("pcscreen_dosbox_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

class DosboxSignals : public ::testing::TestWithParam<int> {};

TEST_P(DosboxSignals, EndDosboxAndRemoveItsFolder) {
    const int signal = GetParam();
    const fs::path temporary = freshFolder("signals_" + std::to_string(signal));
    const pid_t demo = startDemo(temporary, tenHours());
    ASSERT_GE(demo, 0);
    const pid_t dosbox = dosboxRunning(demo);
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

// SIGKILL leaves the run's folder behind; the next run removes it, and of the other folders
// named like it only those of this user whose owner has gone: never a live run's, never through
// a link, never one whose owner may still be making it.
TEST(DosboxKill, TheNextRunRemovesTheFolderThatSigkillLeft) {
    const fs::path temporary = freshFolder("kill");
    const fs::path linked = temporary / "linked";
    fs::create_directories(linked);
    std::ofstream(linked / "keep") << "keep";
    fs::create_directory_symlink(linked, temporary / "pcscreen-dosbox-LINK01");
    // A run's folder whose owner lives: this test holds its lock.
    const fs::path live = temporary / "pcscreen-dosbox-LIVE01";
    fs::create_directories(live);
    const int lock = open((live / "pcscreen.lock").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    // Without a lock: one being made, and one of hours ago.
    fs::create_directories(temporary / "pcscreen-dosbox-MAKING");
    const fs::path old = temporary / "pcscreen-dosbox-OLD001";
    fs::create_directories(old);
    const timespec hoursAgo[2] = {{time(nullptr) - 3 * 3600, 0}, {time(nullptr) - 3 * 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, old.c_str(), hoursAgo, 0), 0);

    const pid_t demo = startDemo(temporary, tenHours());
    ASSERT_GE(demo, 0);
    const pid_t dosbox = dosboxRunning(demo);
    ASSERT_NE(dosbox, 0) << "DOSBox never started";
    const auto runFolders = [&] {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(temporary)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    };
    const std::set<std::string> planted = {"linked", "pcscreen-dosbox-LINK01",
                                           "pcscreen-dosbox-LIVE01", "pcscreen-dosbox-MAKING"};
    ASSERT_EQ(kill(demo, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(demo, &status, 0), demo);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!gone(dosbox) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(gone(dosbox)) << "DOSBox " << dosbox << " outlived its parent";
    EXPECT_EQ(runFolders().size(), planted.size() + 1) << "the killed run's folder stays for now";

    const pid_t next = startDemo(temporary, "Esc");
    ASSERT_GE(next, 0);
    ASSERT_EQ(waitpid(next, &status, 0), next);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(runFolders(), planted);
    EXPECT_TRUE(fs::exists(linked / "keep"));
    close(lock);
    fs::remove_all(temporary);
}

INSTANTIATE_TEST_SUITE_P(Signals, DosboxSignals,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGPIPE, SIGALRM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
