/*
 * Runs the built command in child processes and checks exit status, standard output and standard
 * error of `pcscreen run`, with a few checks of the other commands' help, version and operands. A
 * script goes in on standard input through runScript or as a temporary file through runPcscreen.
 * Each call starts a new process, so no machine state passes from one run to the next. What a
 * script prints comes before the dumps, and the dumps follow in the order of their options.
 * hexRows and expectOneLineError hold the checks that several tests share.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli_process.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runPcscreen;
using cli_test::runScript;
using cli_test::TempFile;

// Builds a row as the hex dump prints it, with single spaces between cells and none at the end.
// The first cell is placed before the loop, so count has to be at least 1.
std::string repeatCells(const std::string& cell, size_t count) {
    std::string row = cell;
    for (size_t i = 1; i < count; ++i) {
        row += " " + cell;
    }
    return row;
}

// The hex dump's rows, checked to be `columns` cells each.
std::vector<std::string> hexRows(const ProcessResult& result, size_t columns) {
    // Takes the whole of standard output as dump rows, so it suits scripts that print nothing. A
    // row of 80 cells is 5 * 80 - 1 = 399 characters.
    const std::vector<std::string> rows = result.outLines();
    for (const std::string& row : rows) {
        EXPECT_EQ(row.size(), 5 * columns - 1) << row;
    }
    return rows;
}

// The form of a refusal before anything has run: status 2, nothing on standard output and one line
// on standard error. It does not suit a script that fails after printing.
void expectOneLineError(const ProcessResult& result, const std::string& context) {
    EXPECT_EQ(result.status, 2) << context;
    EXPECT_EQ(result.out, "") << context;
    EXPECT_EQ(result.errLines().size(), 1u) << context << ": " << result.err;
    // errLines also counts a last line without a newline, so the ending is checked separately.
    EXPECT_TRUE(result.err.ends_with('\n')) << context;
}

TEST(CliRun, HelpListsTheCommandAndEveryOption) {
    const ProcessResult run = runPcscreen({"run", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("Usage: pcscreen run [OPTIONS] SCRIPT\n"));
    // --mouse is searched for with its operands because the bare name would also be found inside
    // --mouse-iret.
    for (const char* option :
         {"--adapter", "--dcc", "--mode", "--cols", "--rows", "--page", "--mono", "--colour",
          "--key", "--no-mouse", "--mouse-iret", "--mouse X,Y,BUTTONS", "--ticks", "--poke",
          "--pokew", "--dump hex", "--dump text", "--dump state", "--png"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    const ProcessResult top = runPcscreen({"--help"});
    EXPECT_EQ(top.status, 0);
    EXPECT_NE(top.out.find("pcscreen run"), std::string::npos);
}

// Every command answers --version, and -- ends its options: what follows is an operand.
TEST(CliRun, EveryCommandTakesVersionAndTheEndOfOptions) {
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"--version"}, {"run", "--version"}, {"demo", "--version"}, {"dos", "--version"}}) {
        const ProcessResult r = runPcscreen(command);
        EXPECT_EQ(r.status, 0) << command.front();
        EXPECT_TRUE(r.out.starts_with("pcscreen ") && r.out.ends_with("\n")) << r.out;
        EXPECT_EQ(r.err, "");
    }
    TempFile script("? 1 + 1\n");
    const ProcessResult run = runPcscreen({"run", "--", script.path()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2\n");
    // After --, an argument that looks like an option is the script, or the program, itself.
    EXPECT_EQ(runPcscreen({"run", "--", "--dump"}).err,
              "pcscreen: --dump: cannot open: No such file or directory\n");
    // --keys is an option of other commands, but here it must be taken as the program's name. The
    // error may therefore be anything but an unknown option.
    const ProcessResult dos = runPcscreen({"dos", "--", "--keys"});
    expectOneLineError(dos, "dos -- --keys");
    EXPECT_EQ(dos.err.find("unknown option"), std::string::npos) << dos.err;
    // demo takes no operand, so the x after -- is refused.
    expectOneLineError(runPcscreen({"demo", "--", "x"}), "demo -- x");
    const ProcessResult top = runPcscreen({"--help"});
    for (const char* option :
         {"--data DIR", "--on dosbox", "--time-limit", "--record", "--version"}) {
        EXPECT_NE(top.out.find(option), std::string::npos) << option;
    }
}

// The manual page names every option that the commands' help lists.
TEST(CliRun, TheManualPageNamesEveryOption) {
    // Read from the source tree, so the test needs PCSCREEN_SOURCE_DIR to exist when it runs, not
    // just when it is built.
    std::ifstream file(std::string(PCSCREEN_SOURCE_DIR) + "/docs/pcscreen.1");
    std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Stops here when the page is missing or empty, rather than failing once for each option.
    ASSERT_FALSE(page.empty());
    // One character for two, by hand: GCC 12 warns falsely (-Wrestrict) of replace() here.
    for (size_t at; (at = page.find("\\-")) != std::string::npos;) {
        // The page's source writes a hyphen as a backslash and a hyphen. Dropping the backslash
        // turns \-\-dump into --dump, and since each pass removes one such pair, the loop ends.
        page.erase(at, 1);
    }
    for (const char* command : {"run", "demo", "dos"}) {
        const std::string help = runPcscreen({command, "--help"}).out;
        for (size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
            // A name runs over lower-case letters and hyphens, so it stops at a space, an equals
            // sign or a bracket before the operand.
            size_t end = at + 2;
            while (end < help.size() &&
                   ((help[end] >= 'a' && help[end] <= 'z') || help[end] == '-')) {
                ++end;
            }
            const std::string option = help.substr(at, end - at);
            // A bare -- has no name after it and is skipped.
            if (option.size() > 2) {
                EXPECT_NE(page.find(option), std::string::npos) << command << " " << option;
            }
            // The loop's step searches from at + 2, so this resumes right behind the name. For
            // --dump at position 10, end is 16, at becomes 14 and the next search starts at 16.
            at = end - 2;
        }
    }
}

// Without options the screen is 80 x 25, and a blank cell dumps as 0720: attribute 07 with the
// space character 20.
TEST(CliRun, EmptyScriptDumpsABlankScreen) {
    const ProcessResult hex = runScript("", {"--dump", "hex"});
    EXPECT_EQ(hex.status, 0);
    EXPECT_EQ(hex.err, "");
    const std::vector<std::string> rows = hexRows(hex, 80);
    ASSERT_EQ(rows.size(), 25u);
    for (const std::string& row : rows) {
        EXPECT_EQ(row, repeatCells("0720", 80));
    }

    TempFile script("");
    // Also covers the value joined to its option by an equals sign, and a script given as a file.
    // The text dump keeps trailing blanks, so its rows are full width.
    const ProcessResult text = runPcscreen({"run", "--dump=text", script.path()});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.outLines(), std::vector<std::string>(25, std::string(80, ' ')));
}

TEST(CliRun, PrintsThenDumpsInTheOrderGiven) {
    // Two printed lines come first, then 25 hex rows from index 2 and 25 text rows from index 27.
    // With two columns, a blank text row is two spaces.
    const ProcessResult result =
        runScript("? 'hi'\n? 1.5\n", {"--cols", "2", "--dump", "hex", "--dump", "text"});
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> lines = result.outLines();
    ASSERT_EQ(lines.size(), 2u + 25 + 25);
    EXPECT_EQ(lines[0], "hi");
    EXPECT_EQ(lines[1], "1.5");
    EXPECT_EQ(lines[2], "0720 0720");
    EXPECT_EQ(lines[27], "  ");
}

TEST(CliRun, ScriptErrorsNameFileLineAndColumn) {
    const ProcessResult unknown = runScript("\n? 1\n  NOSUCH(1)\n");
    expectOneLineError(unknown, "unknown function");
    EXPECT_EQ(unknown.err, "<stdin>:3:3: unknown function NOSUCH (the nearest known one is BOX)\n");

    // An unterminated string is reported where its quote opens, at column 3, not where the input
    // ends.
    TempFile script("? \"open");
    const ProcessResult open = runPcscreen({"run", "--dump", "hex", script.path()});
    expectOneLineError(open, "unterminated string");
    EXPECT_EQ(open.err, script.path() + ":1:3: unterminated string\n");

    const ProcessResult typeError = runScript("? 1\n? 1 + 'a'\n", {"--dump", "hex"});
    EXPECT_EQ(typeError.status, 2);
    EXPECT_EQ(typeError.out, "1\n") << "what ran stays printed; no dump follows";
    EXPECT_EQ(typeError.err, "<stdin>:2:5: cannot add a number and a string\n");

    // The length of 10 is given because the data hold zero bytes, at which a plain C string would
    // end. The literal is split so that the E of ELF is not read as a further digit of \x7F.
    const ProcessResult binary =
        runScript(std::string("\x7F"
                              "ELF\x02\x01\x01\0\0\0",
                              10));
    expectOneLineError(binary, "binary file");
}

TEST(CliRun, BadCommandLinesGiveOneLineAndStatus2) {
    TempFile script("");
    // Many of the numbers lie just outside their range, such as 0 and 256 columns, key 0x10000, or
    // ticks 0x100000000, one more than 32 bits hold. "0x" is a prefix without digits. The newline
    // in "1\n2" checks that a quoted argument cannot break the message into two lines.
    const std::vector<std::vector<std::string>> commands = {
        {},
        {"launch"},
        {"run"},
        {"run", "--bogus", "-"},
        {"run", "-", "-"},
        {"run", "/nonexistent/script.prg"},
        {"run", "/tmp"},
        {"run", "--cols"},
        {"run", "--cols", "abc", "-"},
        {"run", "--cols", "0", "-"},
        {"run", "--cols", "256", "-"},
        {"run", "--rows", "0x", "-"},
        {"run", "--rows", "-1", "-"},
        {"run", "--mode", "256", "-"},
        {"run", "--dcc", "0x100", "-"},
        {"run", "--adapter", "hercules", "-"},
        {"run", "--page", "8", "-"},
        {"run", "--key", "0x10000", "-"},
        {"run", "--ticks", "0x100000000", "-"},
        {"run", "--mouse", "1,2", "-"},
        {"run", "--mouse", "1,2,8", "-"},
        {"run", "--poke", "0x40:0x17", "-"},
        {"run", "--poke", "0x40:0x17=0x100", "-"},
        {"run", "--pokew", "0x40=1", "-"},
        {"run", "--dump", "png", "-"},
        {"run", "--mono=1", "-"},
        {"run", "--cols", "1\n2", "-"},
    };
    for (const std::vector<std::string>& command : commands) {
        std::string context = "pcscreen";
        for (const std::string& argument : command) {
            context += " " + argument;
        }
        expectOneLineError(runPcscreen(command), context);
    }
    EXPECT_EQ(runPcscreen({"run", "--bogus", "-"}).err,
              "pcscreen: unknown option '--bogus' (pcscreen run --help lists them)\n");
}

TEST(CliRun, APageThatDoesNotFitIsRefused) {
    // 80 x 50 cells take 8000 bytes, 8 KiB a page: pages 0-3 fit in 32 KiB, page 4 does not.
    const ProcessResult fits = runScript("", {"--adapter", "ega", "--rows", "50", "--page", "3"});
    EXPECT_EQ(fits.status, 0) << fits.err;
    // Page 4 would start at 4 * 8192 = 32768, the first byte past the 32 KiB.
    const ProcessResult refused =
        runScript("", {"--adapter", "ega", "--rows", "50", "--page", "4"});
    expectOneLineError(refused, "page 4 of 80x50");
    EXPECT_NE(refused.err.find("does not fit"), std::string::npos) << refused.err;
}

TEST(CliRun, DumpsFollowTheLibrarysGeometry) {
    struct Case {
        std::vector<std::string> options;
        size_t rows;
        size_t columns;
    };
    const Case cases[] = {
        {{"--cols", "40"}, 25, 40},
        {{"--adapter", "ega", "--rows", "43"}, 43, 80},
        {{"--adapter", "vga", "--rows", "50", "--cols", "132"}, 50, 132},
        // The BIOS rows byte counts on EGA-class adapters only.
        {{"--adapter", "cga", "--poke", "0040:0084=42"}, 25, 80},
        {{"--adapter", "mda", "--poke", "0040:0084=42"}, 25, 80},
    };
    // Copied rather than referenced, because the dump options are appended to the case's own list.
    for (Case c : cases) {
        c.options.insert(c.options.end(), {"--dump", "hex"});
        const ProcessResult result = runScript("", c.options);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(hexRows(result, c.columns).size(), c.rows) << c.options[1];
    }
}

TEST(CliRun, DumpsStartAtTheActivePageInTheSegmentTheEquipmentWordSelects) {
    struct Case {
        std::vector<std::string> options;
        std::string firstCells;
    };
    // A cell is its character byte followed by its attribute byte, so a poke at offset 1 changes
    // the colour alone and gives 1F20. Offsets are read as hexadecimal: 1000 is byte 4096, where
    // page 1 of an 80 x 25 screen starts. The --mono case writes different cells to both segments
    // to show that the dump comes from 0xB000.
    const Case cases[] = {
        {{"--poke", "0xB800:1=0x1F"}, "1F20 0720"},
        {{"--pokew", "0xB800:2=0x4E41"}, "0720 4E41"},
        {{"--page", "1", "--pokew", "0xB800:1000=0x1F41"}, "1F41 0720"},
        {{"--mono", "--pokew", "0xB000:0=0x0741", "--pokew", "0xB800:0=0x1F42"}, "0741 0720"},
        {{"--adapter", "mda", "--pokew", "0xB000:0=0x0741"}, "0741 0720"},
    };
    for (Case c : cases) {
        c.options.insert(c.options.end(), {"--dump", "hex"});
        const ProcessResult result = runScript("", c.options);
        ASSERT_EQ(result.status, 0) << result.err;
        // Two cells and the space between them take nine characters.
        EXPECT_EQ(result.out.substr(0, 9), c.firstCells) << c.options[1];
    }
    // Codes 01 and DB become their code page 437 glyphs and code 00 becomes a blank. Two glyphs,
    // that blank and 77 untouched cells make up the 80 columns.
    const ProcessResult text =
        runScript("", {"--pokew", "0xB800:0=0x0701", "--pokew", "0xB800:2=0x07DB", "--pokew",
                       "0xB800:4=0x0700", "--dump", "text"});
    EXPECT_TRUE(text.out.starts_with("☺█ " + std::string(77, ' ') + "\n")) << text.out;
}

TEST(CliRun, StateDumpShowsTheMachineAndTheRecordsAsTheScriptLeftThem) {
    // Each waiting key takes two bytes of the keyboard buffer, so two keys move the tail from 30
    // to 34; 0x3B00 is shown as 15104. The word 0x0305 holds the cursor's column 5 in its low byte
    // and its row 3 in the high one.
    const ProcessResult result = runScript(
        "", {"--key", "0x3B00", "--key=283", "--pokew", "0x40:0x50=0x0305", "--dump", "state"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string& json = result.out;
    EXPECT_TRUE(json.starts_with("{\n  \"VideoState\": {\n")) << json;
    EXPECT_TRUE(json.ends_with("\n}\n"));
    for (const char* field : {"\"head\": 30,", "\"tail\": 34,", "\"words\": [15104, 283],",
                              "\"cursorRow\": 3,", "\"cursorCol\": 5\n", "\"initialised\": 0,",
                              "\"standardAttribute\": 7,", "\"RowOffsetTable\": [0, 0, 0,"}) {
        EXPECT_NE(json.find(field), std::string::npos) << field << "\n" << json;
    }
    // The dump's own look at the geometry leaves VideoState as the script left it.
    const ProcessResult both = runScript("", {"--dump", "hex", "--dump", "state"});
    EXPECT_NE(both.out.find("\"initialised\": 0,"), std::string::npos);
}

}  // namespace
