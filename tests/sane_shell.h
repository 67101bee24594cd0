// After a program in a tmux pane: the shell's prompt is back, with the exit status expected and
// the terminal settings a shell needs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tmux_pane.h"

namespace pcscreen::testing {

// Only a fresh prompt counts: the line that started the program begins with the prompt too, and
// keys typed before the program has gone would be flushed with its terminal.
inline void expectSaneShell(TmuxPane& pane, int exitStatus) {
    ASSERT_TRUE(pane.waitFor([](const TmuxPane::Screen& s) {
        for (const std::string& row : s) {
            if (row == "READY$") {
                return true;
            }
        }
        return false;
    })) << pane.dump();
    // A mark of its own for each check: the screen left by an earlier check in the same pane
    // looks just like this one's until the shell has run the new command line.
    static int checks = 0;
    const std::string mark = "checked-" + std::to_string(++checks);
    pane.type(
        "s=$?; clear; echo status=$s; stty -a | tr ' ;' '\\n\\n' | grep -x -E -- "
        "'-?(echo|icanon|isig)'; echo " +
        mark);
    TmuxPane::Screen s;
    ASSERT_TRUE(pane.waitFor([&mark](const TmuxPane::Screen& rows) { return rows[4] == mark; }, &s))
        << pane.dump();
    EXPECT_EQ(s[0], "status=" + std::to_string(exitStatus));
    EXPECT_EQ(s[1], "isig");
    EXPECT_EQ(s[2], "icanon");
    EXPECT_EQ(s[3], "echo");
}

}  // namespace pcscreen::testing
