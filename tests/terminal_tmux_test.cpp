// End to end in a real terminal: `pcscreen demo` in tmux at 80x25, driven with keys and mouse
// reports as a person would, and the shell's terminal sane afterwards however the demo ended.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "sane_shell.h"
#include "tmux_pane.h"

namespace {

using pcscreen::testing::TmuxPane;

// A tmux server of the test's own, with one 80x25 window running a plain shell.
class TmuxTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        pidFile_ = (std::filesystem::temp_directory_path() /
                    ("pcscreen_pid_" + std::to_string(::getpid()) + "_" + name))
                       .string();
        std::filesystem::remove(pidFile_);
        pane_.emplace(name, 80, 25);
    }

    void TearDown() override {
        pane_.reset();
        std::filesystem::remove(pidFile_);
    }

    int tmux(const std::string& arguments) { return pane_->tmux(arguments); }
    void type(const std::string& line) { pane_->type(line); }
    void key(const std::string& name) { pane_->key(name); }
    void bytes(const std::string& raw) { pane_->bytes(raw); }
    std::vector<std::string> screen() { return pane_->screen(); }
    bool waitFor(const std::function<bool(const std::vector<std::string>&)>& ready) {
        return pane_->waitFor(ready);
    }
    bool waitForText(int row, const std::string& text) { return pane_->waitForText(row, text); }
    std::string dump() { return pane_->dump(); }

    // Starts the demo with the shell behind it; its process id goes to the pid file.
    void startDemo() {
        std::filesystem::remove(pidFile_);
        type("sh -c 'echo $$ > " + pidFile_ + "; exec " + PCSCREEN_CLI + " demo'");
        ASSERT_TRUE(waitForText(7, "Main Menu")) << dump();
    }

    pid_t demoPid() {
        std::ifstream in(pidFile_);
        pid_t pid = 0;
        in >> pid;
        return pid;
    }

    void expectSaneShell(int exitStatus) { pcscreen::testing::expectSaneShell(*pane_, exitStatus); }

    std::optional<TmuxPane> pane_;
    std::string pidFile_;
};

TEST_F(TmuxTerminal, DemoMenuKeysMouseAndAbortKey) {
    startDemo();
    std::vector<std::string> s = screen();
    EXPECT_NE(s[0].find("Lettings Office"), std::string::npos);
    EXPECT_NE(s[9].find("Properties"), std::string::npos);
    EXPECT_NE(s[14].find("Quit"), std::string::npos);
    EXPECT_NE(s[24].find("F1 Help"), std::string::npos);

    key("Down");
    key("Enter");
    ASSERT_TRUE(waitForText(3, "Landlords")) << dump();
    EXPECT_NE(screen()[6].find("L001   Mrs A. Whitfield"), std::string::npos);

    key("Escape");
    ASSERT_TRUE(waitForText(7, "Main Menu")) << dump();

    // A left click on Agencies (row 11, column 35; SGR reports count from 1).
    bytes("\x1B[<0;36;12M");
    bytes("\x1B[<0;36;12m");
    ASSERT_TRUE(waitForText(3, "Agencies")) << dump();
    EXPECT_NE(screen()[6].find("Severn Property Centre"), std::string::npos);

    key("F1");
    ASSERT_TRUE(waitForText(4, "Help")) << dump();
    key("x");
    ASSERT_TRUE(waitFor([](const std::vector<std::string>& rows) {
        return rows[4].find("Help") == std::string::npos;
    })) << dump();

    key("M-c");  // Alt-C, the abort key
    expectSaneShell(3);
}

TEST_F(TmuxTerminal, EscOnTheMainMenuLeaves) {
    startDemo();
    key("Escape");
    expectSaneShell(0);
}

TEST_F(TmuxTerminal, SignalsRestoreTheTerminal) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        startDemo();
        const pid_t pid = demoPid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, signal), 0);
        expectSaneShell(128 + signal);
    }
}

TEST_F(TmuxTerminal, TooSmallTerminalAsksForTheSizeAndResumes) {
    startDemo();
    tmux("resize-window -t 0 -x 60 -y 20");
    ASSERT_TRUE(waitForText(0, "pcscreen needs a 80x24 terminal (this one is 60x20)")) << dump();
    tmux("resize-window -t 0 -x 80 -y 25");
    ASSERT_TRUE(waitForText(7, "Main Menu")) << dump();
    key("Escape");
    expectSaneShell(0);
}

}  // namespace
