// `pcscreen demo` in tmux under job control and on a terminal that goes away: a stop gives the
// terminal back to the shell (settings and modes), fg takes it again and repaints the whole
// screen, a job in the background neither writes to the terminal nor stops on it, kill on a
// stopped job ends it, every signal that ends the process gives the terminal back first, a demo
// started in the background waits for the foreground, and a hung-up terminal ends the demo even
// with SIGHUP blocked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tmux_pane.h"

namespace {

using pcscreen::testing::eventually;
using pcscreen::testing::TmuxPane;
using Screen = TmuxPane::Screen;

// The process's state letter from /proc: R, S, T (stopped), ...; empty once it is gone.
std::string processState(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    const size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? "" : stat.substr(close + 2, 1);
}

// Whether the process has ended: gone, or a zombie that only its parent shell's reaping keeps
// (an interactive shell may reap a job only when its line editor lets it).
bool ended(pid_t pid) {
    const std::string state = processState(pid);
    return state.empty() || state == "Z";
}

// A tmux server of the test's own: one 80x25 window with an interactive shell (job control on).
class JobControl : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        pidFile_ = (std::filesystem::temp_directory_path() /
                    ("pcscreen_jobs_pid_" + std::to_string(::getpid()) + "_" + name))
                       .string();
        std::filesystem::remove(pidFile_);
        pane_.emplace("jobs_" + name, 80, 25, "-i");
    }

    void TearDown() override {
        if (const pid_t pid = demoPid(); pid > 0) {
            kill(pid, SIGKILL);
        }
        pane_.reset();
        std::filesystem::remove(pidFile_);
    }

    int tmux(const std::string& arguments) { return pane_->tmux(arguments); }
    void type(const std::string& line) { pane_->type(line); }
    Screen screen() { return pane_->screen(); }
    bool shows(int row, const std::string& text) {
        return screen()[row].find(text) != std::string::npos;
    }
    bool anywhere(const std::string& text) {
        for (const std::string& row : screen()) {
            if (row.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The pane's modes as the terminal holds them now.
    std::string modes() {
        return pane_->output(
            "display -p -t 0 'alternate=#{alternate_on} cursor=#{cursor_flag} "
            "keypad=#{keypad_flag}#{keypad_cursor_flag} "
            "mouse=#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}'");
    }
    std::string dump() { return pane_->dump() + modes(); }

    // The demo started from the shell, as a job of its own; command may put a wrapper before it.
    void startDemo(const std::string& wrapper = "") {
        type(wrapper + "sh -c 'echo $$ > " + pidFile_ + "; exec " + PCSCREEN_CLI + " demo'");
        ASSERT_TRUE(eventually([&] { return shows(7, "Main Menu"); })) << dump();
    }
    pid_t demoPid() {
        std::ifstream in(pidFile_);
        pid_t pid = 0;
        in >> pid;
        return pid;
    }

    // The shell has its terminal: its own screen and modes, cooked settings.
    void expectShellHasTheTerminal() {
        EXPECT_EQ(modes(), "alternate=0 cursor=1 keypad=00 mouse=000\n") << dump();
        type(
            "clear; stty -a | tr ' ;' '\\n\\n' | grep -x -E -- '-?(echo|icanon|isig)' | tr '\\n' ' "
            "'");
        // The shell may first report the job's end, after the clear.
        ASSERT_TRUE(eventually([&] {
            for (const std::string& row : screen()) {
                if (row.rfind("isig icanon echo", 0) == 0) {
                    return true;
                }
            }
            return false;
        })) << dump();
    }

    void expectTheDemoAnswers() {
        tmux("send-keys -t 0 Down");
        tmux("send-keys -t 0 Enter");
        EXPECT_TRUE(eventually([&] { return shows(3, "Landlords"); })) << dump();
        tmux("send-keys -t 0 Escape");
        EXPECT_TRUE(eventually([&] { return shows(7, "Main Menu"); })) << dump();
    }

    std::optional<TmuxPane> pane_;
    std::string pidFile_;
};

TEST_F(JobControl, StopGivesTheTerminalBackAndFgRepaintsTheWholeScreen) {
    startDemo();
    const pid_t pid = demoPid();
    ASSERT_EQ(kill(pid, SIGTSTP), 0);
    ASSERT_TRUE(eventually([&] { return anywhere("Stopped"); })) << dump();
    EXPECT_TRUE(eventually([&] { return processState(pid) == "T"; }));
    expectShellHasTheTerminal();
    type("fg");
    ASSERT_TRUE(eventually([&] {
        return shows(7, "Main Menu") && shows(0, "Lettings Office") && shows(24, "F1 Help");
    })) << dump();
    EXPECT_EQ(modes(), "alternate=1 cursor=0 keypad=11 mouse=111\n");
    expectTheDemoAnswers();
    tmux("send-keys -t 0 Escape");
    ASSERT_TRUE(eventually([&] { return ended(pid); })) << dump();
    expectShellHasTheTerminal();
}

TEST_F(JobControl, InTheBackgroundTheDemoLeavesTheTerminalAlone) {
    startDemo();
    const pid_t pid = demoPid();
    ASSERT_EQ(kill(pid, SIGTSTP), 0);
    ASSERT_TRUE(eventually([&] { return anywhere("Stopped"); })) << dump();
    type("clear; bg");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_NE(processState(pid), "T") << "stopped by the terminal while in the background";
    EXPECT_FALSE(anywhere("Main Menu")) << dump();
    expectShellHasTheTerminal();
    type("fg");
    ASSERT_TRUE(eventually([&] { return shows(7, "Main Menu"); })) << dump();
    expectTheDemoAnswers();
}

TEST_F(JobControl, KillEndsAStoppedDemo) {
    startDemo();
    const pid_t pid = demoPid();
    ASSERT_EQ(kill(pid, SIGTSTP), 0);
    ASSERT_TRUE(eventually([&] { return anywhere("Stopped"); })) << dump();
    type("kill %1");
    EXPECT_TRUE(eventually([&] { return ended(pid); })) << "state " << processState(pid) << "\n"
                                                        << dump();
    expectShellHasTheTerminal();
}

TEST_F(JobControl, EverySignalThatEndsTheProcessGivesTheTerminalBackFirst) {
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                             SIGXCPU, SIGABRT, SIGQUIT, SIGTERM, SIGRTMIN}) {
        SCOPED_TRACE(strsignal(signal));
        type("clear");
        startDemo();
        const pid_t pid = demoPid();
        ASSERT_EQ(kill(pid, signal), 0);
        ASSERT_TRUE(eventually([&] { return ended(pid); })) << dump();
        type("s=$?; clear; echo status=$s");
        EXPECT_TRUE(eventually([&] { return shows(0, "status=" + std::to_string(128 + signal)); }))
            << dump();
        expectShellHasTheTerminal();
    }
}

TEST_F(JobControl, StartedInTheBackgroundTheDemoWaitsForTheForeground) {
    type("sh -c 'echo $$ > " + pidFile_ + "; exec " + PCSCREEN_CLI + " demo' &");
    ASSERT_TRUE(eventually([&] { return demoPid() > 0 && processState(demoPid()) == "T"; }))
        << dump();
    expectShellHasTheTerminal();
    type("fg");
    ASSERT_TRUE(eventually([&] { return shows(7, "Main Menu"); })) << dump();
    EXPECT_EQ(modes(), "alternate=1 cursor=0 keypad=11 mouse=111\n");
    expectTheDemoAnswers();
    tmux("send-keys -t 0 Escape");
    ASSERT_TRUE(eventually([&] { return ended(demoPid()); })) << dump();
    expectShellHasTheTerminal();
}

TEST_F(JobControl, HungUpTerminalEndsTheDemoWithSighupBlocked) {
    // The demo's shell line blocks SIGHUP, so that only the terminal's end can tell it.
    startDemo(
        "python3 -c 'import os, signal, sys; signal.pthread_sigmask(signal.SIG_BLOCK, "
        "{signal.SIGHUP}); os.execvp(sys.argv[1], sys.argv[1:])' ");
    const pid_t pid = demoPid();
    ASSERT_EQ(processState(pid).empty(), false);
    tmux("kill-server");
    EXPECT_TRUE(eventually([&] { return ended(pid); })) << "state " << processState(pid);
}

}  // namespace
