// `pcscreen demo --keys`: the demo on a virtual PC, typed to, its screens checked in the dumps;
// and the key script that it types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"
#include "host/api/key_script.h"

namespace pcscreen {
namespace {

using api::KeyStep;
using cli_test::ProcessResult;
using cli_test::runPcscreen;

ProcessResult demoWith(const std::string& keys, const std::string& dump = "text") {
    return runPcscreen({"demo", "--keys", keys, "--dump", dump});
}

// The screen rows of a text dump.
std::vector<std::string> rows(const ProcessResult& r) {
    return r.outLines();
}

bool has(const std::string& row, const std::string& text) {
    return row.find(text) != std::string::npos;
}

// Cell (row, column) of a hex dump as AACC.
std::string hexCell(const ProcessResult& r, int row, int column) {
    return r.outLines().at(row).substr(static_cast<size_t>(column) * 5, 4);
}

TEST(Demo, MainMenuInATitledBoxWithShadowAndStatusLine) {
    const ProcessResult text = demoWith("");
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> s = rows(text);
    ASSERT_EQ(s.size(), 25u);
    EXPECT_TRUE(has(s[0], "Lettings Office"));
    EXPECT_TRUE(has(s[7], "\u2554\u2550\u2550\u2550\u2550\u2550 Main Menu \u2550"));
    const char* const entries[] = {"Properties", "Landlords", "Agencies",
                                   "Lettings",   "Reports",   "Quit"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(has(s[9 + i], entries[i])) << s[9 + i];
    }
    EXPECT_TRUE(has(s[24], "F1 Help"));

    const ProcessResult hex = demoWith("", "hex");
    EXPECT_EQ(hexCell(hex, 9, 30), "3020");   // the bar on the first entry: black on cyan
    EXPECT_EQ(hexCell(hex, 10, 32), "1F4C");  // other entries bright white on blue
    EXPECT_EQ(hexCell(hex, 7, 35), "1E4D");   // title in yellow
    EXPECT_EQ(hexCell(hex, 8, 52), "08B0");   // the shadow keeps the desktop's character
    EXPECT_EQ(hexCell(hex, 17, 30), "08B0");
    EXPECT_EQ(hexCell(hex, 24, 1), "7018");  // status line: black on white
}

TEST(Demo, KeysAndClicksOpenBrowseScreensAndEscGoesBack) {
    struct Case {
        const char* keys;
        int row;
        const char* expected;
    };
    const Case cases[] = {
        {"Down,Enter", 3, " Landlords "},
        {"Down,Enter", 6, "L001   Mrs A. Whitfield"},
        {"Down,Enter,End", 19, "Record 12 of 12"},
        {"Down,Enter,Down,Down", 19, "Record 3 of 12"},
        {"Down,Enter,Esc", 7, "Main Menu"},
        {"Click:11:35", 3, " Agencies "},
        {"Up,Up,Enter,Esc", 7, "Main Menu"},  // out of the reports' list
        {"Down,Down,Down,Enter", 9, "T5004  P1006"},
        {"Click:12:40,Click:10:20", 19, "Record 5 of 12"},
        {"Click:11:35,Esc", 7, "Main Menu"},                   // the key after the click goes back
        {"Click:12:30,Down,Enter", 9, "Reference     T5002"},  // the second letting's form
        {"F1", 4, " Help "},
        {"F1,x", 7, "Main Menu"},
        {"Wait:2", 24, "Esc Quit  Alt-C Abort  "},
        {"Wait:5", 24, "09:00:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const ProcessResult r = demoWith(c.keys);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> s = rows(r);
        ASSERT_EQ(s.size(), 25u);
        EXPECT_TRUE(has(s[c.row], c.expected)) << s[c.row];
    }
    // A key after the clock clears it.
    const ProcessResult cleared = demoWith("Wait:5,Down");
    EXPECT_FALSE(has(rows(cleared)[24], "09:00")) << rows(cleared)[24];
    // The help box goes once a key is typed, and the key after it moves the bar again.
    EXPECT_EQ(hexCell(demoWith("F1,x,Down", "hex"), 10, 30), "3020");
}

TEST(Demo, QuitEscAndTheAbortKeyEndTheProgram) {
    for (const char* keys : {"End,Enter", "Esc", "Up,Enter", "Click:14:35"}) {
        SCOPED_TRACE(keys);
        const ProcessResult r = demoWith(keys, "hex");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(hexCell(r, 7, 35), "0720");  // the screen cleared on the way out
    }
    const ProcessResult aborted = demoWith("Down,Enter,Alt-C");
    EXPECT_EQ(aborted.status, 3);
    EXPECT_EQ(rows(aborted).size(), 25u) << "the dump shows the screen the abort key left";
}

TEST(Demo, BadCommandLinesGiveOneLineAndStatus2) {
    const std::vector<std::vector<std::string>> commands = {
        {"demo", "--keys", "Down,Fly"},
        {"demo", "--keys", "Down,,Enter"},
        {"demo", "--keys", "Click:3"},
        {"demo", "--keys", "WheelUp:3"},
        {"demo", "--keys", "WheelDown:3:256"},
        {"demo", "--keys", "Wait:x"},
        {"demo", "--keys", "0x10000"},
        {"demo", "--keys"},
        {"demo", "--keys", "", "--dump", "state"},
        {"demo", "--png", "screen.png"},
        {"demo", "--bogus"},
    };
    for (const std::vector<std::string>& command : commands) {
        const ProcessResult r = runPcscreen(command);
        EXPECT_EQ(r.status, 2) << command.back();
        EXPECT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("pcscreen: ", 0), 0u) << r.err;
    }
    // Without a terminal and without --keys, the demo says how to run it.
    const ProcessResult noTerminal = runPcscreen({"demo"});
    EXPECT_EQ(noTerminal.status, 2);
    EXPECT_NE(noTerminal.err.find("--keys"), std::string::npos) << noTerminal.err;
}

TEST(KeyScript, StepsBecomeTheWordsTheTerminalWouldGive) {
    struct Case {
        const char* keys;
        uint16_t word;
        uint8_t modifiers;
    };
    const Case cases[] = {
        {"Down", 0x5000, 0},        {"up", 0x4800, 0},
        {"Enter", 0x1C0D, 0},       {"Esc", 0x011B, 0},
        {"Tab", 0x0F09, 0},         {"Shift-Tab", 0x0F00, 0x02},
        {"Backspace", 0x0E08, 0},   {"Space", 0x3920, 0},
        {"Comma", 0x332C, 0},       {"F1", 0x3B00, 0},
        {"Shift-F1", 0x5400, 0x02}, {"Ctrl-F5", 0x6200, 0x04},
        {"Alt-F12", 0x8C00, 0x08},  {"Ctrl-Left", 0x7300, 0x04},
        {"ALT-C", 0x2E00, 0x08},    {"Alt-x", 0x2D00, 0x08},
        {"Ctrl-C", 0x2E03, 0x04},   {"a", 0x1E61, 0},
        {"Q", 0x1051, 0x02},        {"7", 0x0837, 0},
        {"0x3B00", 0x3B00, 0},
    };
    for (const Case& c : cases) {
        std::vector<KeyStep> steps;
        ASSERT_EQ(api::parseKeyScript(c.keys, steps), "") << c.keys;
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].kind, KeyStep::Kind::key) << c.keys;
        EXPECT_EQ(steps[0].key.word, c.word) << c.keys;
        EXPECT_EQ(steps[0].key.modifiers, c.modifiers) << c.keys;
    }
    std::vector<KeyStep> steps;
    ASSERT_EQ(api::parseKeyScript("Click:3:4,Wait:5,Down,wheelup:7:8,WheelDown:0:79", steps), "");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, KeyStep::Kind::click);
    EXPECT_EQ(steps[0].row, 3);
    EXPECT_EQ(steps[0].column, 4);
    EXPECT_EQ(steps[1].kind, KeyStep::Kind::wait);
    EXPECT_EQ(steps[1].ticks, 92u);  // 5 s of 18.2 ticks, rounded up
    EXPECT_EQ(steps[3].kind, KeyStep::Kind::wheel);
    EXPECT_EQ(steps[3].notches, -1);
    EXPECT_EQ(steps[3].row, 7);
    EXPECT_EQ(steps[3].column, 8);
    EXPECT_EQ(steps[4].notches, 1);
    EXPECT_EQ(steps[4].column, 79);
    EXPECT_NE(api::parseKeyScript("Ctrl-1", steps), "");
    ASSERT_EQ(api::parseKeyScript("Shift-x,Alt-Shift-c", steps), "");
    EXPECT_EQ(steps[0].key, (terminal::KeyStroke{0x2D58, 0x02}));
    EXPECT_EQ(steps[1].key, (terminal::KeyStroke{0x2E00, 0x0A}));
}

}  // namespace
}  // namespace pcscreen
