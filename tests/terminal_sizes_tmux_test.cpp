// The demo in a real terminal (tmux) of the common sizes: the screen fills the terminal, the menu
// and browse boxes are placed for its size and the status line is on its last row; after a resize
// the next screen follows the new size; below 80x24 a message that fits asks for the size, and
// keys typed meanwhile act once the terminal is big enough, but for those that end the program,
// which do so at once. The shell is sane afterwards.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <iterator>
#include <string>

#include "sane_shell.h"
#include "tmux_pane.h"
#include "utf8_columns.h"

namespace pcscreen {
namespace {

using testing::columnOf;
using testing::expectSaneShell;
using testing::TmuxPane;
using Screen = TmuxPane::Screen;

// The menu box (10 rows, 24 columns) and the browse box (18 by 68) are centred.
bool menuPlaced(const Screen& s, int columns, int rows) {
    const int top = (rows - 10) / 2;
    return columnOf(s[top], "\u2554\u2550\u2550\u2550\u2550\u2550 Main Menu") ==
               (columns - 24) / 2 &&
           s[rows - 1].find("F1 Help  Esc Quit  Alt-C Abort") != std::string::npos;
}

bool browsePlaced(const Screen& s, const std::string& title, int columns, int rows) {
    const int top = (rows - 18) / 2;
    return columnOf(s[top], "\u250C") == (columns - 68) / 2 &&
           s[top].find(title) != std::string::npos &&
           s[rows - 1].find("Esc Back  Alt-C Abort") != std::string::npos;
}

void startDemo(TmuxPane& pane, const std::string& options = "") {
    pane.type(std::string("exec_demo() { ") + PCSCREEN_CLI + " demo " + options + "; }; exec_demo");
}

TEST(TerminalSizes, TheDemoFillsTheTerminal) {
    struct Size {
        int columns, rows;
    };
    for (const Size size : {Size{80, 24}, Size{80, 25}, Size{120, 40}}) {
        SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows));
        TmuxPane pane("fills", size.columns, size.rows);
        startDemo(pane);
        ASSERT_TRUE(pane.waitFor([&](const Screen& s) {
            return menuPlaced(s, size.columns, size.rows);
        })) << pane.dump();
        EXPECT_EQ(columnOf(pane.screen()[0], "Lettings Office"), 2);
        pane.key("Down");
        pane.key("Enter");
        ASSERT_TRUE(pane.waitFor([&](const Screen& s) {
            return browsePlaced(s, " Landlords ", size.columns, size.rows);
        })) << pane.dump();
        // The clock never covers the hints: after three idle seconds both show.
        ASSERT_TRUE(pane.waitFor([&](const Screen& s) {
            const std::string& status = s[size.rows - 1];
            return columnOf(status, ":") == size.columns - 7 &&
                   status.find("Esc Back  Alt-C Abort") != std::string::npos;
        })) << pane.dump();
        pane.key("Escape");
        ASSERT_TRUE(pane.waitFor([&](const Screen& s) {
            return menuPlaced(s, size.columns, size.rows);
        })) << pane.dump();
        pane.key("Escape");
        expectSaneShell(pane, 0);
    }
}

TEST(TerminalSizes, AResizeLaysTheScreenOutAgain) {
    const std::string cast = std::filesystem::temp_directory_path() /
                             ("pcscreen_resize_" + std::to_string(::getpid()) + ".cast");
    TmuxPane pane("resize", 80, 25);
    startDemo(pane, "--record " + cast);
    ASSERT_TRUE(pane.waitFor([](const Screen& s) { return menuPlaced(s, 80, 25); })) << pane.dump();
    pane.resize(100, 30);
    ASSERT_TRUE(pane.waitFor([](const Screen& s) { return menuPlaced(s, 100, 30); }))
        << pane.dump();
    pane.key("Up");  // round to Quit, then up past Reports to Lettings
    pane.key("Up");
    pane.key("Up");
    pane.key("Enter");
    ASSERT_TRUE(pane.waitFor([](const Screen& s) {
        return browsePlaced(s, " Lettings ", 100, 30);
    })) << pane.dump();
    pane.resize(90, 26);
    ASSERT_TRUE(pane.waitFor([](const Screen& s) { return browsePlaced(s, " Lettings ", 90, 26); }))
        << pane.dump();
    pane.key("Escape");
    pane.key("Escape");
    expectSaneShell(pane, 0);

    std::ifstream in(cast);
    const std::string recording{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(cast);
    EXPECT_EQ(recording.rfind("{\"version\": 2, \"width\": 80, \"height\": 25,", 0), 0u)
        << recording.substr(0, 200);
    EXPECT_NE(recording.find(", \"r\", \"100x30\"]\n"), std::string::npos);
    EXPECT_NE(recording.find(", \"r\", \"90x26\"]\n"), std::string::npos);
}

TEST(TerminalSizes, BelowTheSizeNeededAMessageFitsAndKeysWait) {
    TmuxPane pane("small", 80, 25);
    startDemo(pane);
    ASSERT_TRUE(pane.waitFor([](const Screen& s) { return menuPlaced(s, 80, 25); })) << pane.dump();
    pane.resize(60, 20);
    ASSERT_TRUE(pane.waitFor([](const Screen& s) {
        return s[0] == "pcscreen needs a 80x24 terminal (this one is 60x20)";
    })) << pane.dump();
    pane.key("Down");
    pane.key("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(pane.screen()[0], "pcscreen needs a 80x24 terminal (this one is 60x20)");
    pane.resize(30, 10);
    ASSERT_TRUE(pane.waitFor([](const Screen& s) { return s[0] == "needs 80x24"; })) << pane.dump();
    pane.resize(80, 24);
    // Down and Enter, typed while it was too small, open the second entry now.
    ASSERT_TRUE(pane.waitFor([](const Screen& s) {
        return browsePlaced(s, " Landlords ", 80, 24);
    })) << pane.dump();
    pane.key("Escape");
    pane.key("Escape");
    expectSaneShell(pane, 0);
}

// Alt-C ends the program with the abort key's status, Ctrl-C and Ctrl-\\ as SIGINT and SIGQUIT
// do, however small the terminal.
TEST(TerminalSizes, BelowTheSizeNeededTheKeysThatEndTheProgramDoSo) {
    struct Case {
        const char* key;
        int status;
    };
    for (const Case k :
         {Case{"M-c", 3}, Case{"C-c", 128 + SIGINT}, Case{"C-\\\\", 128 + SIGQUIT}}) {
        SCOPED_TRACE(k.key);
        TmuxPane pane("leave", 60, 20);
        pane.type("ulimit -c 0");
        startDemo(pane);
        ASSERT_TRUE(pane.waitFor([](const Screen& s) {
            return s[0] == "pcscreen needs a 80x24 terminal (this one is 60x20)";
        })) << pane.dump();
        pane.key("Down");
        pane.key(k.key);
        expectSaneShell(pane, k.status);
    }
}

}  // namespace
}  // namespace pcscreen
