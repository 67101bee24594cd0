// The demo as DEMO.COM under DOSBox (its application code built for real mode, on DOSBox's BIOS,
// DOS and mouse driver) against the demo on the virtual PC: for each key script, `pcscreen demo
// --on dosbox:M --keys ...` prints byte for byte what `pcscreen demo --keys ...` prints, with the
// same exit status. Needs DOSBox: fails, never skips, without it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "dos/runner/call_list.h"
#include "host/dosbox/demo_run.h"
#include "host/dosbox/dosbox_launcher.h"
#include "host/dosbox/player_report.h"
#include "host/dosbox/player_run.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runPcscreen;
using cli_test::TempFile;

struct DemoRow {
    std::string name;
    std::string keys;
    std::string dump;  // hex or text
};

// Every browse screen is reached by its menu entry, then paged. The Reports entry is not among
// them: DEMO.COM has no room for the reports, and keeps its list of them (docs/demo.md).
std::vector<DemoRow> demoRows() {
    std::vector<DemoRow> rows = {
        {"MenuMoves", "Down,Down,Up,End,Home,Down,Down", "hex"},
        {"HelpOnF1", "Down,F1", "hex"},
        {"HelpClosedByAKey", "Down,Down,F1,x,Up", "hex"},
        {"HelpOverABrowseScreen", "End,Up,Up,Enter,Down,F1", "text"},
        {"IdleClockOnTheMenu", "Down,Wait:5", "hex"},
        {"IdleClockMovesOnInABrowseScreen", "Enter,Down,Wait:9", "hex"},
        {"KeyClearsTheClock", "Wait:4,Down", "hex"},
        {"EscBackToTheMenu", "Down,Down,Enter,PgDn,Esc", "hex"},
        {"EscOutOfTheDemo", "Down,Enter,Esc,Esc", "hex"},
        {"QuitEntry", "End,Enter", "text"},
        {"AbortKey", "Down,Enter,Alt-C", "hex"},
    };
    for (int entry = 0; entry < 4; ++entry) {
        std::string keys;
        for (int i = 0; i < entry; ++i) {
            keys += "Down,";
        }
        rows.push_back({"Browse" + std::to_string(entry) + "Paging",
                        keys + "Enter,Down,Down,PgDn,Up,Up,PgUp,End,Home,Down", "hex"});
    }
    return rows;
}

// One row on one machine; the row is copied, so a case does not depend on the vector it came from.
struct DemoCase {
    DemoRow row;
    std::string machine;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DemoCase; failures then show the keys instead of raw bytes.
void PrintTo(const DemoCase& c, std::ostream* os) {
    *os << c.row.keys << " on " << c.machine;
}

class DosboxDemo : public testing::TestWithParam<DemoCase> {};

TEST_P(DosboxDemo, SameOutputAsTheVirtualPc) {
    const DemoCase& c = GetParam();
    const ProcessResult onPc = runPcscreen({"demo", "--keys", c.row.keys, "--dump", c.row.dump});
    const ProcessResult onDosbox = runPcscreen(
        {"demo", "--on", "dosbox:" + c.machine, "--keys", c.row.keys, "--dump", c.row.dump});
    // The error text is compared first, as it usually explains a difference in the two checks
    // after it.
    EXPECT_EQ(onDosbox.err, onPc.err);
    // Compared with the other run and not with 0, because the AbortKey row ends with status 3.
    EXPECT_EQ(onDosbox.status, onPc.status);
    EXPECT_EQ(onDosbox.out, onPc.out);
    // Without this, a row that fails with the same message on both sides would pass.
    EXPECT_EQ(onPc.err, "");
}

// The 16 rows on two machines give 32 cases.
std::vector<DemoCase> demoCases() {
    std::vector<DemoCase> cases;
    for (const DemoRow& row : demoRows()) {
        for (const char* machine : {"vga", "ega"}) {
            cases.push_back({row, machine});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, DosboxDemo, testing::ValuesIn(demoCases()),
                         [](const testing::TestParamInfo<DemoCase>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, which also limits the row names; an example is
                             // MenuMoves_vga.
                             return info.param.row.name + "_" + info.param.machine;
                         });

TEST(DosboxDemoCommand, AbortKeyEndsWithStatusThreeAndTheScreenItLeft) {
    const ProcessResult onPc = runPcscreen({"demo", "--keys", "Down,Alt-C", "--dump", "text"});
    const ProcessResult r =
        runPcscreen({"demo", "--on", "dosbox", "--keys", "Down,Alt-C", "--dump", "text"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, onPc.out);
    EXPECT_EQ(r.outLines().size(), 25u);
    EXPECT_EQ(r.err, "");
}

TEST(DosboxDemoCommand, SamePictureAsTheVirtualPc) {
    TempFile onPc, onDosbox;
    ASSERT_EQ(runPcscreen({"demo", "--keys", "Down,Wait:4", "--png", onPc.path()}).status, 0);
    ASSERT_EQ(
        runPcscreen({"demo", "--on", "dosbox", "--keys", "Down,Wait:4", "--png", onDosbox.path()})
            .status,
        0);
    EXPECT_FALSE(onPc.read().empty());
    EXPECT_EQ(onDosbox.read(), onPc.read());
}

TEST(DosboxDemoCommand, WhatDosboxCannotTakeIsRefusedWithOneLineAndStatusTwo) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } refusals[] = {
        {{"--on", "dosbox", "--keys", "Down,Click:9:30"},
         "pcscreen: demo: --on dosbox: Click:9:30 cannot be taken: DOSBox's mouse driver takes "
         "no button state from a program\n"},
        {{"--on", "dosbox", "--keys", "WheelDown:9:30"},
         "pcscreen: demo: --on dosbox: WheelDown:9:30 cannot be taken: DOSBox's mouse driver has "
         "no wheel\n"},
        {{"--on", "dosbox:vga", "--keys", "Resize:100x30"},
         "pcscreen: demo: --on dosbox: Resize:100x30 cannot be taken: a DOS screen keeps its "
         "size\n"},
        {{"--on", "dosbox:pgc", "--keys", "Down"},
         "pcscreen: demo: --on: 'dosbox:pgc' is not dosbox, dosbox:vga, dosbox:ega, dosbox:cga "
         "or dosbox:mda\n"},
        {{"--on", "dosbox"},
         "pcscreen: demo: --on dosbox needs --keys (DOSBox's own window runs DEMO.COM: dosbox "
         "build/dos/DEMO.COM)\n"},
        {{"--on", "dosbox", "--keys", "Down", "--record", "x.cast"},
         "pcscreen: demo: --record cannot be honoured on DOSBox: it records a terminal's "
         "frames\n"},
        {{"--on", "dosbox", "--keys", "Down,Nope"}, ""},
    };
    for (const auto& refusal : refusals) {
        std::vector<std::string> arguments = {"demo"};
        arguments.insert(arguments.end(), refusal.arguments.begin(), refusal.arguments.end());
        const ProcessResult r = runPcscreen(arguments);
        EXPECT_EQ(r.status, 2) << arguments.back();
        EXPECT_EQ(r.out, "");
        if (refusal.message.empty()) {
            EXPECT_EQ(r.errLines().size(), 1u) << r.err;
        } else {
            EXPECT_EQ(r.err, refusal.message);
        }
    }
}

// DEMO.COM on its own, as in DOSBox's window: the player types a key into the BIOS ring first.
pcscreen::dosbox::DosboxOutcome demoAfterKey(uint16_t word, bool dumpAfter) {
    // The explicit length takes exactly four bytes of the magic, whether or not a terminator
    // follows them.
    std::string typing(pcscreen::dos::callListMagic, 4);
    // The key word goes in low byte first: 0x011B becomes 1B 01.
    typing += {static_cast<char>(pcscreen::dos::Step::typeKey), static_cast<char>(word),
               static_cast<char>(word >> 8), static_cast<char>(pcscreen::dos::Step::end)};
    // A call list with no steps, only its end: the player then changes nothing and its report
    // shows the screen as DEMO.COM left it.
    std::string dump(pcscreen::dos::callListMagic, 4);
    dump += static_cast<char>(pcscreen::dos::Step::end);
    pcscreen::dosbox::DosboxSession s;
    s.machine = "vgaonly";
    s.files = {{"DEMO.COM", pcscreen::dosbox::demoPath(), ""},
               {"PLAYER.COM", pcscreen::dosbox::playerPath(), ""},
               {"KEY.BIN", "", typing},
               {"DUMP.BIN", "", dump}};
    // The order matters: the key has to be waiting before DEMO.COM starts, since nobody types in
    // this session. The player's own report is sent to NUL.
    s.commands = {"PLAYER.COM KEY.BIN > NUL", "DEMO.COM"};
    // Without the dump, DEMO.COM is the last command of the session, as the error level checks
    // want it.
    if (dumpAfter) {
        s.commands.push_back("PLAYER.COM DUMP.BIN > OUT.TXT");
        s.output = "OUT.TXT";
    }
    return pcscreen::dosbox::runInDosbox(s);
}

TEST(DosboxDemoCom, EscLeavesAClearedScreenAndTheAbortKeyErrorLevelThree) {
    // 0x011B is the word for Esc and 0x2E00 the one for Alt-C.
    const auto esc = demoAfterKey(0x011B, false);
    ASSERT_EQ(esc.error, "");
    EXPECT_EQ(esc.errorLevel, 0);
    const auto abort = demoAfterKey(0x2E00, false);
    ASSERT_EQ(abort.error, "");
    EXPECT_EQ(abort.errorLevel, 3);

    // A second run with Esc, this time followed by the dump, to look at the screen.
    const auto cleared = demoAfterKey(0x011B, true);
    ASSERT_EQ(cleared.error, "");
    std::string error;
    const auto report = pcscreen::dosbox::parsePlayerReport(cleared.output, error);
    ASSERT_TRUE(report) << error;
    // Each cell is two bytes, character then attribute, so cell 81 (row 1, column 1) is at bytes
    // 162 and 163. ASSERT stops at the first wrong cell instead of reporting up to 2000.
    for (size_t cell = 0; cell < 80 * 25; ++cell) {
        ASSERT_EQ(report->textWindow[cell * 2], ' ') << "cell " << cell;
        ASSERT_EQ(report->textWindow[cell * 2 + 1], 0x07) << "cell " << cell;
    }
}

TEST(DosboxDemoCom, AMissingKeyStepsFileIsOneLineAndErrorLevelTwo) {
    pcscreen::dosbox::DosboxSession s;
    s.machine = "vgaonly";
    s.files = {{"DEMO.COM", pcscreen::dosbox::demoPath(), ""}};
    // The redirection catches the message because DEMO.COM writes it to standard output.
    s.commands = {"DEMO.COM NOFILE.BIN > OUT.TXT"};
    s.output = "OUT.TXT";
    const auto run = pcscreen::dosbox::runInDosbox(s);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.output, "?cannot open the key steps file\r\n");
    EXPECT_EQ(run.errorLevel, 2);
}

// DEMO.COM is one segment: code, data, zeroed data, the program segment prefix and its stack.
// The lists' records and the popups' saved cells take most of it, so DEMO.COM asks for a smaller
// smallest stack than the kit's 16 KiB; what is free beyond that is stack room too, and the two
// together leave its deepest calls (a form, a list over it, the help on top: under 3 KiB of
// frames) room to spare.
TEST(DosboxDemoSize, DemoComLeavesRoomInItsSegment) {
    const std::string path = std::string(PCSCREEN_BUILD_DIR) + "/dos/DEMO.size.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no size report at " << path << ": the -m16 build did not run";
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    const std::string before = "bytes of zeroed data; ";
    const size_t at = report.find(before);
    ASSERT_NE(at, std::string::npos) << report;
    const unsigned long freeBytes = std::stoul(report.substr(at + before.size()));
    const std::string stackBefore = "and a stack of ";
    const size_t stackAt = report.find(stackBefore);
    ASSERT_NE(stackAt, std::string::npos) << report;
    const unsigned long stack = std::stoul(report.substr(stackAt + stackBefore.size()));
    std::cout << report;
    EXPECT_GE(freeBytes, 2048u) << "DEMO.COM should keep 2 KiB of its segment free";
    EXPECT_GE(freeBytes + stack, 6144u) << "DEMO.COM should keep 6 KiB of room for its stack";
}

}  // namespace
