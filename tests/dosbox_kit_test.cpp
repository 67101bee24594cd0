// The real-mode kit as a user meets it: installed into a scratch prefix, examples/dos_hello and
// examples/contacts built against it (with host flags that must not reach real mode), and HELLO.COM
// run under DOSBox, its screen read back by the DOS player. Needs DOSBox: fails, never skips,
// without it.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli_process.h"
#include "dos/runner/call_list.h"
#include "host/api/key_script.h"
#include "host/cli/scripted_start.h"
#include "host/dosbox/dosbox_launcher.h"
#include "host/dosbox/dosbox_target.h"
#include "host/dosbox/key_steps_file.h"
#include "host/dosbox/player_report.h"
#include "host/dosbox/player_run.h"
#include "host/dosbox/program_run.h"

namespace {

namespace fs = std::filesystem;
using pcscreen::dosbox::DosboxOutcome;
using pcscreen::dosbox::DosboxSession;

// The scratch folder of the installed kit and the program built against it, for the suite.
class DosboxKit : public testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/pcscreen-kit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        work_ = pattern;
        const std::string command = std::string(PCSCREEN_SOURCE_DIR) + "/tests/dos_kit_build.sh " +
                                    PCSCREEN_BUILD_DIR + " " + PCSCREEN_SOURCE_DIR + " " + work_;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        hello_ = work_ + "/dos_hello/HELLO.COM";
        calls_ = work_ + "/dos_calls/CALLS.COM";
        files_ = work_ + "/dos_calls/FILES.COM";
        tables_ = work_ + "/dos_calls/TABLES.COM";
        ASSERT_TRUE(fs::exists(tables_));
        leaving_ = work_ + "/dos_leaving/LEAVING.COM";
        contacts_ = work_ + "/contacts/CONTACTS.COM";
        ASSERT_TRUE(fs::exists(contacts_));
        ASSERT_TRUE(fs::exists(leaving_));
        ASSERT_TRUE(fs::exists(hello_));
        ASSERT_TRUE(fs::exists(calls_));
        ASSERT_TRUE(fs::exists(files_));
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(work_, ignored);
    }

    // A call list for the player: the magic, the steps given, the end.
    static std::string callList(const std::vector<uint8_t>& steps) {
        std::string bytes(pcscreen::dos::callListMagic, 4);
        bytes.append(steps.begin(), steps.end());
        bytes.push_back(static_cast<char>(pcscreen::dos::Step::end));
        return bytes;
    }

    static std::string typing(uint16_t word) { return typingAll({word}); }

    static std::string typingAll(const std::vector<uint16_t>& words) {
        std::vector<uint8_t> steps;
        for (const uint16_t word : words) {
            steps.insert(steps.end(),
                         {static_cast<uint8_t>(pcscreen::dos::Step::typeKey),
                          static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)});
        }
        return callList(steps);
    }

    static DosboxSession session(std::vector<std::string> commands) {
        DosboxSession s;
        s.machine = "vgaonly";
        s.files = {{"HELLO.COM", hello_, ""},
                   {"CALLS.COM", calls_, ""},
                   {"FILES.COM", files_, ""},
                   {"TABLES.COM", tables_, ""},
                   {"LEAVING.COM", leaving_, ""},
                   {"CONTACTS.COM", contacts_, ""},
                   {"CONTACTS.BIN", "", typingAll(contactsKeys)},
                   {"ALTCF1.BIN", "", typingAll({0x2E00, 0x3B00})},
                   {"ALTCENT.BIN", "", typingAll({0x2E00, 0x1C0D})},
                   {"PLAYER.COM", pcscreen::dosbox::playerPath(), ""},
                   {"ENTER.BIN", "", typing(0x1C0D)},
                   {"ALTC.BIN", "", typing(0x2E00)},
                   {"DUMP.BIN", "", callList({})}};
        s.commands = std::move(commands);
        s.output = "OUT.TXT";
        return s;
    }

    static std::string work_;
    static std::string hello_;
    static std::string calls_;
    static std::string files_;
    static std::string tables_;
    static std::string leaving_;
    static std::string contacts_;
    // The contacts book's keys as BIOS keystroke words, and as the host's key script.
    static const std::vector<uint16_t> contactsKeys;
    static constexpr const char* contactsScript = "F1,Esc,Down,Down,Enter,Ctrl-Y,Z,o,e,PgDn,Esc,y";
};

std::string DosboxKit::work_;
std::string DosboxKit::hello_;
std::string DosboxKit::calls_;
std::string DosboxKit::files_;
std::string DosboxKit::tables_;
std::string DosboxKit::leaving_;
std::string DosboxKit::contacts_;
const std::vector<uint16_t> DosboxKit::contactsKeys = {
    0x3B00, 0x011B, 0x5000, 0x5000, 0x1C0D, 0x1519, 0x2C5A, 0x186F, 0x1265, 0x5100, 0x011B, 0x1579};

// The characters and attributes of a row segment of an 80-column colour screen.
struct Cells {
    std::string text;
    std::string attributes;
};

Cells cellsAt(const std::vector<uint8_t>& window, int row, int column, size_t count) {
    Cells c;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = (static_cast<size_t>(row) * 80 + column + i) * 2;
        c.text.push_back(static_cast<char>(window[at]));
        c.attributes.push_back(static_cast<char>(window[at + 1]));
    }
    return c;
}

TEST_F(DosboxKit, HelloDrawsItsBoxAndWaitsForAKey) {
    // The player types Enter into the BIOS ring before HELLO runs, and dumps the screen after.
    const DosboxOutcome run = pcscreen::dosbox::runInDosbox(
        session({"PLAYER.COM ENTER.BIN > NUL", "HELLO.COM", "PLAYER.COM DUMP.BIN > OUT.TXT"}));
    ASSERT_EQ(run.error, "");
    std::string error;
    const auto report = pcscreen::dosbox::parsePlayerReport(run.output, error);
    ASSERT_TRUE(report) << error;
    ASSERT_EQ(report->textSegment, 0xB800);
    const std::vector<uint8_t>& screen = report->textWindow;

    EXPECT_EQ(cellsAt(screen, 0, 0, 3).text, "\xB0\xB0\xB0");
    EXPECT_EQ(cellsAt(screen, 0, 0, 1).attributes, "\x17");
    EXPECT_EQ(cellsAt(screen, 8, 20, 40).text,
              "\xC9" + std::string(15, '\xCD') + " Hello " + std::string(16, '\xCD') + "\xBB");
    EXPECT_EQ(cellsAt(screen, 8, 36, 7).attributes, std::string(7, '\x4E'));
    const Cells greeting = cellsAt(screen, 11, 27, 25);
    EXPECT_EQ(greeting.text, "pcscreen on real-mode DOS");
    EXPECT_EQ(greeting.attributes, std::string(25, '\x4F'));
    // The drop shadow below the box keeps the desktop's characters in grey on black.
    EXPECT_EQ(cellsAt(screen, 15, 22, 3).text, "\xB0\xB0\xB0");
    EXPECT_EQ(cellsAt(screen, 15, 22, 3).attributes, std::string(3, '\x08'));
    const Cells status = cellsAt(screen, 24, 0, 80);
    EXPECT_EQ(status.text, " Press any key" + std::string(66, ' '));
    EXPECT_EQ(status.attributes, std::string(80, '\x70'));
}

TEST_F(DosboxKit, ErrorLevelIsMainsResultOrThreeAfterTheAbortKey) {
    for (const auto& [keys, level] : {std::pair{"ENTER.BIN", 0}, std::pair{"ALTC.BIN", 3}}) {
        DosboxSession last = session({std::string("PLAYER.COM ") + keys + " > NUL", "HELLO.COM"});
        last.output.clear();
        const DosboxOutcome ended = pcscreen::dosbox::runInDosbox(last);
        ASSERT_EQ(ended.error, "");
        EXPECT_EQ(ended.errorLevel, level) << keys;
    }
}

TEST_F(DosboxKit, AbortKeyLeavesTheScreenOneLineUpUnderACursorOnTheLastLine) {
    const DosboxOutcome run = pcscreen::dosbox::runInDosbox(
        session({"PLAYER.COM ALTC.BIN > NUL", "HELLO.COM", "PLAYER.COM DUMP.BIN > OUT.TXT"}));
    ASSERT_EQ(run.error, "");
    std::string error;
    const auto report = pcscreen::dosbox::parsePlayerReport(run.output, error);
    ASSERT_TRUE(report) << error;
    // What the program drew stays, one line up: the cursor came back on a fresh last line.
    EXPECT_EQ(cellsAt(report->textWindow, 10, 27, 25).text, "pcscreen on real-mode DOS");
    EXPECT_EQ(cellsAt(report->textWindow, 23, 0, 14).text, " Press any key");
    EXPECT_EQ(cellsAt(report->textWindow, 24, 0, 14).text, std::string(14, ' '));
    const uint16_t cursor =
        static_cast<uint16_t>(report->biosData[0x50] | report->biosData[0x51] << 8);
    EXPECT_EQ(cursor, 24 << 8) << "row 24, column 0";
}

// The abort key left as it is, set to F1 (28) and switched off (0), and the exit handlers' order.
TEST_F(DosboxKit, TheAbortKeyAsTheProgramSetsItAndItsExitHandlers) {
    struct Case {
        const char* keys;
        const char* command;
        const char* output;
        int errorLevel;
    };
    for (const Case& c :
         {Case{"ALTCF1.BIN", "LEAVING.COM", "third\r\nsecond\r\nfirst\r\n", 3},
          Case{"ALTCF1.BIN", "LEAVING.COM 28", "key 302\r\nthird\r\nsecond\r\nfirst\r\n", 3},
          Case{"ALTCENT.BIN", "LEAVING.COM 0", "key 302\r\n", 0}}) {
        const DosboxOutcome run =
            pcscreen::dosbox::runInDosbox(session({std::string("PLAYER.COM ") + c.keys + " > NUL",
                                                   std::string(c.command) + " > OUT.TXT"}));
        ASSERT_EQ(run.error, "");
        EXPECT_EQ(run.output, c.output) << c.command;
        EXPECT_EQ(run.errorLevel, c.errorLevel) << c.command;
    }
}

// examples/contacts from one source: the host program headless on the virtual PC and
// CONTACTS.COM under DOSBox, given the same keys (help, an edit in the form, leaving), end on the
// same screen.
TEST_F(DosboxKit, TheContactsBookEndsOnTheSameScreenOnBothPlatforms) {
    std::string host;
    {
        const std::string command = work_ + "/contacts/contacts --keys " + contactsScript;
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) {
            host.append(buffer, n);
        }
        ASSERT_EQ(pclose(out), 0) << command;
    }
    const DosboxOutcome run = pcscreen::dosbox::runInDosbox(session(
        {"PLAYER.COM CONTACTS.BIN > NUL", "CONTACTS.COM", "PLAYER.COM DUMP.BIN > OUT.TXT"}));
    ASSERT_EQ(run.error, "");
    std::string error;
    const auto report = pcscreen::dosbox::parsePlayerReport(run.output, error);
    ASSERT_TRUE(report) << error;
    std::string dos;
    char cell[6];
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const size_t at = (static_cast<size_t>(row) * 80 + column) * 2;
            std::snprintf(cell, sizeof cell, "%02X%02X", report->textWindow[at + 1],
                          report->textWindow[at]);
            dos += std::string(column > 0 ? " " : "") + cell;
        }
        dos += "\n";
    }
    EXPECT_EQ(dos, host);
    EXPECT_NE(host.find("705A 706F 7065"), std::string::npos)
        << "Zoe, edited in the form, under the bar";
}

TEST_F(DosboxKit, ScriptFunctionsByNameAndTheCommandLine) {
    DosboxSession last = session({"CALLS.COM   from the command line > OUT.TXT"});
    const DosboxOutcome run = pcscreen::dosbox::runInDosbox(last);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.output, "ATOATTR 31\r\nSETSHADOW 1\r\nNOSUCH 0\r\n");
    EXPECT_EQ(run.errorLevel, 7);

    const DosboxOutcome shown = pcscreen::dosbox::runInDosbox(
        session({"CALLS.COM   from the command line > NUL", "PLAYER.COM DUMP.BIN > OUT.TXT"}));
    ASSERT_EQ(shown.error, "");
    std::string error;
    const auto report = pcscreen::dosbox::parsePlayerReport(shown.output, error);
    ASSERT_TRUE(report) << error;
    // BOX with the frame left out (NIL, still counted) draws the default single frame, unfilled,
    // and no shadow after SETSHADOW(.F.); PRINT's field of 20 cuts the command line.
    EXPECT_EQ(cellsAt(report->textWindow, 2, 2, 3).text, "\xDA\xC4\xC4");
    EXPECT_EQ(cellsAt(report->textWindow, 9, 3, 3).attributes, std::string(3, '\x07'));
    const Cells field = cellsAt(report->textWindow, 5, 4, 21);
    EXPECT_EQ(field.text, "from the command lin ");
    EXPECT_EQ(field.attributes.substr(0, 20), std::string(20, '\x1F'));
}

TEST_F(DosboxKit, FilesMadeWrittenSoughtReadRenamedAndDeletedWithDosErrorCodes) {
    // D: is a folder mounted as a CD-ROM, which DOSBox keeps read-only whoever runs it.
    const std::string readOnly = work_ + "/read-only";
    fs::create_directories(readOnly);
    std::ofstream(readOnly + "/LOCKED.DAT", std::ios::binary) << "kept";
    const DosboxOutcome run = pcscreen::dosbox::runInDosbox(
        session({"MOUNT D " + readOnly + " -t cdrom > NUL", "FILES.COM > OUT.TXT"}));
    ASSERT_EQ(run.error, "");
    std::string expected;
    for (const char* line :
         {"create 0", "write 21", "seek 5", "read 450.00", "end 21", "back 16", "tail 5", "eof 0",
          "close 0", "close again 6",               // invalid handle
          "rename 0", "open old name 2",            // file not found
          "open new name 0", "write to reading 5",  // access denied
          "size 21", "rename onto 5", "delete 0", "delete again 2",
          "no directory 3",  // path not found
          // DOSBox answers an unknown access code with access denied, where DOS 3 and
          // later give invalid access code (0Ch).
          "bad access 5", "bad handle 6", "open read-only to write 5",
          // DOSBox refuses a delete or a create on its CD-ROM drive with file not found; the
          // file stays, as the read after them shows.
          "delete read-only 2", "create on read-only 2", "read read-only kept"}) {
        expected += line + std::string("\r\n");
    }
    EXPECT_EQ(run.output, expected);
}

// The table part in a DOS program: what it made is the table the host reads.
TEST_F(DosboxKit, TablesMadeAppendedReadReplacedAndPackedInADosProgram) {
    DosboxSession s = session({"TABLES.COM > OUT.TXT"});
    s.handedBack = {"PEOPLE.DBF"};
    const DosboxOutcome run = pcscreen::dosbox::runInDosbox(s);
    ASSERT_EQ(run.error, "");
    std::string expected;
    for (const char* line : {
             "create done",
             // DOSBox 0.74 has no file sharing: INT 21h 5Ch answers invalid function.
             "users one: this DOS has no file sharing",
             "append done",
             "append done",
             "append done",
             "too big the value does not fit its field",
             "go to 2 done",
             "rent 12.50",
             "save done",
             "delete done",
             "pack done",
             "go to 1 done",
             "town Hull",
             "close done",
         }) {
        expected += line + std::string("\r\n");
    }
    EXPECT_EQ(run.output, expected);
    ASSERT_EQ(run.handedBack.size(), 1u);
    const std::string& bytes = run.handedBack[0].contents;
    ASSERT_GT(bytes.size(), 32u + 3 * 32 + 1);
    EXPECT_EQ(bytes[0], '\x03');
    EXPECT_EQ(bytes[29], '\x01');  // code page 437
    EXPECT_EQ(bytes[4], '\x02');   // two records after the pack
    EXPECT_EQ(bytes.substr(32 + 3 * 32 + 1),
              " Bob       Hull       12.50 Cat       York       75.25\x1A");
}

// The stack's high-water mark that the kit's report carries, for programs on the default
// smallest stack of 16 KiB: their deepest runs stay well inside it.
TEST_F(DosboxKit, TheReportCarriesHowDeepTheStackWent) {
    const struct {
        const std::string& program;
        const char* keys;
    } runs[] = {{hello_, "Enter"}, {hello_, "Alt-C"}, {contacts_, contactsScript}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.program + " " + run.keys);
        std::vector<pcscreen::api::KeyStep> steps;
        ASSERT_EQ(pcscreen::api::parseKeyScript(run.keys, steps), "");
        const pcscreen::dosbox::ProgramRun ran = pcscreen::dosbox::runProgram(
            *pcscreen::dosbox::dosboxMachine(pcscreen::vpc::Adapter::vga), run.program,
            pcscreen::dosbox::makeKeyStepsFile(steps, pcscreen::cli::scriptedStartTicks).bytes,
            std::chrono::seconds(10));
        ASSERT_TRUE(ran.report) << ran.error;
        ASSERT_TRUE(ran.report->stackDepth);
        printf("%s %s: %u bytes of stack\n", fs::path(run.program).filename().c_str(), run.keys,
               *ran.report->stackDepth);
        fflush(stdout);
        EXPECT_GT(*ran.report->stackDepth, 0);
        EXPECT_LE(*ran.report->stackDepth, 16384 / 4 * 3);
    }
}

// `pcscreen dos`: the kit's own start-up runs the key steps in any program built with it.
TEST_F(DosboxKit, PcscreenDosRunsHelloWithItsKeysAndPrintsItsScreenAndErrorLevel) {
    const cli_test::ProcessResult ended =
        cli_test::runPcscreen({"dos", hello_, "--keys", "Enter", "--dump", "text"});
    EXPECT_EQ(ended.status, 0) << ended.err;
    const std::vector<std::string> lines = ended.outLines();
    ASSERT_EQ(lines.size(), 26u) << ended.out;
    EXPECT_EQ(lines[11].substr(lines[11].find("pcscreen"), 25), "pcscreen on real-mode DOS");
    EXPECT_EQ(lines[24].substr(0, 14), " Press any key");
    EXPECT_EQ(lines[25], "HELLO.COM ended with error level 0");

    // No keys: HELLO polls, finds every key taken, and is stopped there with its screen.
    const cli_test::ProcessResult stopped = cli_test::runPcscreen({"dos", hello_, "--dump", "hex"});
    EXPECT_EQ(stopped.status, 0) << stopped.err;
    ASSERT_EQ(stopped.outLines().size(), 26u) << stopped.out;
    EXPECT_EQ(stopped.outLines()[0].substr(0, 14), "17B0 17B0 17B0");
    EXPECT_EQ(stopped.outLines()[25], "HELLO.COM took every key and polled for more: stopped");

    // Every picture asked for is written.
    const cli_test::ProcessResult pictures =
        cli_test::runPcscreen({"dos", hello_, "--keys", "Enter", "--png", work_ + "/one.png",
                               "--png", work_ + "/two.png"});
    EXPECT_EQ(pictures.status, 0) << pictures.err;
    EXPECT_TRUE(fs::exists(work_ + "/one.png") && fs::exists(work_ + "/two.png"));

    const cli_test::ProcessResult aborted =
        cli_test::runPcscreen({"dos", hello_, "--keys", "Alt-C"});
    EXPECT_EQ(aborted.out, "HELLO.COM ended with error level 3\n");
}

TEST_F(DosboxKit, PcscreenDosStopsAProgramThatNeverEndsAfterItsTimeLimit) {
    const cli_test::ProcessResult run = cli_test::runPcscreen(
        {"dos", work_ + "/dos_calls/FOREVER.COM", "--keys", "Enter", "--time-limit", "2"});
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "pcscreen: dos: FOREVER.COM neither ended nor polled for more keys within 2 seconds: "
              "stopped\n");
}

TEST_F(DosboxKit, PcscreenDosRefusesWhatItCannotRunWithOneLineAndStatusTwo) {
    const std::string notKit = work_ + "/NOTKIT.COM";
    std::ofstream(notKit, std::ios::binary) << "\xCD\x20";
    const std::string longName = work_ + "/LONGNAME9.COM";
    fs::copy_file(hello_, longName, fs::copy_options::overwrite_existing);
    for (const auto& [arguments, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"dos", notKit},
              "NOTKIT.COM ended without the kit's report: is it built with the pcscreen kit?"},
             {{"dos", longName},
              "'" + longName +
                  "' is not a .COM with a DOS name (at most 8 letters or digits, then .COM)"},
             {{"dos", work_ + "/NONE.COM"}, "cannot read '" + work_ + "/NONE.COM'"},
             {{"dos", hello_, "--keys", "Click:1:1"},
              "Click:1:1 cannot be taken: DOSBox's mouse driver takes no button state from a "
              "program"},
             {{"dos", hello_, "--time-limit", "0"},
              "--time-limit: '0' is not a whole number of seconds from 1 to 3600"},
             {{"dos", hello_, "--on", "dosbox:pgc"},
              "--on: 'dosbox:pgc' is not dosbox, dosbox:vga, dosbox:ega, dosbox:cga or dosbox:mda"},
             {{"dos"}, "no program (pcscreen dos PROGRAM.COM --keys KEYS)"},
             {{"dos", hello_, "--png", work_ + "/A.PNG", "--png", work_ + "/A.PNG"},
              "--png " + work_ + "/A.PNG and --png " + work_ +
                  "/A.PNG name the same file: give each output a file of its own"},
             {{"dos", hello_, hello_},
              "a second program '" + hello_ + "' (pcscreen dos --help lists the options)"},
         }) {
        const cli_test::ProcessResult run = cli_test::runPcscreen(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.err, "pcscreen: dos: " + message + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_NE(cli_test::runPcscreen({"--help"}).out.find("pcscreen dos PROGRAM.COM"),
              std::string::npos);
}

// A program is run under a name of pcscreen's, whatever its own: DOSBox's shell would take these
// for its commands or devices. And TMPDIR is never written into DOSBox's configuration: any
// folder works, and one that cannot hold the run gives way to /tmp.
TEST_F(DosboxKit, PcscreenDosRunsAProgramOfAnyNameWithAnyTmpdir) {
    for (const char* name : {"EXIT", "CLS", "DIR", "TYPE", "CD", "NUL"}) {
        const std::string program = work_ + "/" + name + ".COM";
        fs::copy_file(hello_, program, fs::copy_options::overwrite_existing);
        const cli_test::ProcessResult run =
            cli_test::runPcscreen({"dos", program, "--keys", "Enter"});
        EXPECT_EQ(run.out, std::string(name) + ".COM ended with error level 0\n") << run.err;
        EXPECT_EQ(run.status, 0);
        fs::remove(program);
    }
    const std::string quoted = work_ + "/a \"quoted\" folder";
    const std::string deep = work_ + "/" + std::string(200, 'd');
    fs::create_directories(quoted);
    fs::create_directories(deep);
    const char* saved = getenv("TMPDIR");
    const std::string before = saved != nullptr ? saved : "";
    for (const std::string& tmpdir : {quoted, deep, work_ + "/none"}) {
        SCOPED_TRACE(tmpdir);
        setenv("TMPDIR", tmpdir.c_str(), 1);
        const cli_test::ProcessResult run =
            cli_test::runPcscreen({"dos", hello_, "--keys", "Enter"});
        EXPECT_EQ(run.out, "HELLO.COM ended with error level 0\n") << run.err;
        EXPECT_EQ(run.status, 0);
    }
    if (saved != nullptr) {
        setenv("TMPDIR", before.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    EXPECT_TRUE(fs::is_empty(quoted) && fs::is_empty(deep));
}

// The installed pcscreen takes the DOS programs installed beside it (PREFIX/share/pcscreen/dos).
TEST_F(DosboxKit, TheInstalledPcscreenRunsTheInstalledDemo) {
    const std::string installed = work_ + "/prefix/share/pcscreen/dos/DEMO.COM";
    ASSERT_TRUE(fs::exists(installed));
    ASSERT_TRUE(fs::exists(work_ + "/prefix/share/pcscreen/dos/PLAYER.COM"));
    const std::string command = work_ +
                                "/prefix/bin/pcscreen demo --on dosbox --keys Down,Enter "
                                "--dump text > " +
                                work_ + "/demo.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const cli_test::ProcessResult onPc =
        cli_test::runPcscreen({"demo", "--keys", "Down,Enter", "--dump", "text"});
    std::ifstream in(work_ + "/demo.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), onPc.out);
    // A DEMO.COM that only ends (INT 20h) in its place: the installed pcscreen now fails.
    std::ofstream(installed, std::ios::binary | std::ios::trunc) << "\xCD\x20";
    EXPECT_NE(std::system(command.c_str()), 0);
}

TEST_F(DosboxKit, StartUpRefusesDosOneWithOneLine) {
    const DosboxOutcome run =
        pcscreen::dosbox::runInDosbox(session({"VER SET 1 0", "HELLO.COM > OUT.TXT"}));
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.output, "This program needs DOS 2.0 or later.\r\n");
}

}  // namespace
