// pcscreen run as a newcomer meets it: SEG:OFF addresses in hex as PC references write them, hex
// numbers in scripts, geometries the library would read otherwise refused, and --version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runPcscreen;
using cli_test::runScript;

// Runs the pcscreen program with options and short scripts, then checks its exit status, standard
// output and standard error. Successful runs end with status 0 and are judged by printed values or
// by a hex dump of the screen, which follows the script's own output. Refused input ends with
// status 2, and the tests compare the message, either whole or by its beginning. Tables of cases
// drive most tests, with a trace or the script text naming the case that failed.
TEST(CliAddresses, SegmentAndOffsetAreHexWithOrWithoutPrefix) {
    struct Case {
        std::vector<std::string> options;
        std::string firstCells;
    };
    // A cell is a character byte followed by an attribute byte, so offset 0 changes the low half
    // of the first word and offset 1 the high half: decimal 41 is 29h and gives 0729. B7F0:0102 is
    // B7F00h + 102h = B8002h, the address of B800:0002.
    const Case cases[] = {
        {{"--poke", "B800:0000=41"}, "0729 0720"},  // the value stays decimal
        {{"--poke", "b800:0001=0x1F"}, "1F20 0720"},
        {{"--pokew", "0xB800:0x0002=0x4E41"}, "0720 4E41"},
        {{"--pokew", "B800:2=0x4E41"}, "0720 4E41"},
        {{"--pokew", "B7F0:0102=0x4E41"}, "0720 4E41"},  // the same cell, another segment
        {{"--pokew", "B000:0=0x0741", "--mono"}, "0741 0720"},
    };
    // Taken by value because the dump options are appended to the case's own.
    for (Case c : cases) {
        SCOPED_TRACE(c.options[1]);
        c.options.insert(c.options.end(), {"--dump", "hex"});
        const ProcessResult result = runScript("", c.options);
        ASSERT_EQ(result.status, 0) << result.err;
        // The script is empty, so the output opens with the dump; nine characters are two cells of
        // four digits and the space between.
        EXPECT_EQ(result.out.substr(0, 9), c.firstCells);
    }
    // 0040:0084 is the BIOS rows byte: 49 there makes 50 rows on a VGA. Read as decimal, the
    // address would have been 0028:0054.
    const ProcessResult rows = runScript("? 1\n", {"--poke", "0040:0084=0x31", "--dump", "hex"});
    ASSERT_EQ(rows.status, 0) << rows.err;
    // One line comes from the script's print and 50 from the dump, one per screen row.
    EXPECT_EQ(rows.outLines().size(), 1u + 50u);
}

TEST(CliAddresses, AMessageNamesThePartThatIsWrong) {
    struct Case {
        const char* option;
        const char* value;
        const char* message;
    };
    // Expected texts may stop early, since the check compares the start of the message. The number
    // 10000h is one past the largest offset, and an empty or signed segment is refused like a
    // letter outside hex.
    const Case cases[] = {
        {"--poke", "0040:004A=256",
         "--poke 0040:004A=256: value '256' is not a number from 0 to 255 (decimal, or hex with "
         "0x)"},
        {"--poke", "0040:004A=0x", "--poke 0040:004A=0x: value '0x' is not a number"},
        {"--pokew", "0040:001A=65536",
         "--pokew 0040:001A=65536: value '65536' is not a number "
         "from 0 to 65535"},
        {"--poke", "0040:004G=1", "--poke 0040:004G=1: offset '004G' is not hex from 0 to FFFF"},
        {"--poke", "0040:10000=1", "--poke 0040:10000=1: offset '10000' is not hex"},
        {"--poke", "40000:0=1", "--poke 40000:0=1: segment '40000' is not hex from 0 to FFFF"},
        {"--poke", ":0017=1", "--poke :0017=1: segment '' is not hex"},
        {"--poke", "-40:0017=1", "--poke -40:0017=1: segment '-40' is not hex"},
        {"--poke", "0040:0017", "--poke: '0040:0017' is not SEG:OFF=BYTE"},
        {"--pokew", "0040=1", "--pokew: '0040=1' is not SEG:OFF=WORD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const ProcessResult result = runPcscreen({"run", c.option, c.value, "-"});
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.starts_with(std::string("pcscreen: ") + c.message)) << result.err;
        // A single line of error output, so no usage text may follow the message.
        EXPECT_EQ(result.errLines().size(), 1u) << result.err;
    }
}

TEST(ScriptNumbers, HexLiteralsReadAsTheirValue) {
    // Seven printed values and a dump of two rows make the nine lines. STANDARD(0x1E) prints 7,
    // the attribute in force before the call, and the next call prints the new one, 30. The minus
    // binds before the addition: -16 + 1 is -15.
    const ProcessResult result = runScript(
        "? 0x10\n"
        "? 0XfF\n"
        "? -0x10 + 1\n"
        "? 0x7FFFFFFF\n"
        "? CHR(0x41) + CHR(0x62)\n"
        "? STANDARD(0x1E)\n"
        "? STANDARD()\n"
        "PRINT(0, 0x4, \"A\", 0x4F)\n",
        {"--cols", "8", "--rows", "2", "--dump", "hex"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = result.outLines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "16");
    EXPECT_EQ(lines[1], "255");
    EXPECT_EQ(lines[2], "-15");
    EXPECT_EQ(lines[3], "2147483647");
    EXPECT_EQ(lines[4], "Ab");
    EXPECT_EQ(lines[5], "7");
    EXPECT_EQ(lines[6], "30");
    // Row 0, column 4 is the fifth cell: A is 41h, in attribute 4F.
    EXPECT_EQ(lines[7], "0720 0720 0720 0720 4F41 0720 0720 0720");
}

TEST(ScriptNumbers, MalformedHexIsAnErrorAtItsColumn) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Columns count from 1 and point at the start of the bad literal, so 0xG after "? 1 + " is at
    // 7. In 0x1G the number ends at the 1 and the G is reported by itself, at 6. The last value is
    // 2 to the 64th, one more than 64 bits hold.
    const Case cases[] = {
        {"? 0x\n", "<stdin>:1:3: expected hex digits after 0x\n"},
        {"? 1 + 0xG\n", "<stdin>:1:7: expected hex digits after 0x\n"},
        {"? 0x1G\n", "<stdin>:1:6: unexpected character 'G'\n"},
        {"? 0x10000000000000000\n", "<stdin>:1:3: number out of range\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = runScript(c.script);
        EXPECT_EQ(result.status, 2) << c.script;
        EXPECT_EQ(result.err, c.error) << c.script;
        EXPECT_EQ(result.out, "") << c.script;
    }
}

TEST(CliGeometry, GeometriesTheLibraryWouldReadOtherwiseAreRefused) {
    struct Case {
        std::vector<std::string> options;
        std::string message;  // empty: accepted
    };
    // The requested rows must equal what would be read back, the BIOS byte plus one: with 49
    // poked, 43 requested rows would read as 50 and are refused. Two rows store 1 and pass, while
    // one row stores 0, which reads as 25. Adapters outside the EGA class pass with 25 rows.
    const Case cases[] = {
        {{"--rows", "1"},
         "--rows 1: the library would read 25 rows on this machine (the BIOS rows byte "
         "0040:0084 holds rows - 1, and it reads 0 there as 25 rows)"},
        {{"--rows", "256", "--cols", "40"},
         "--rows 256: the library would read 0 rows on this machine (it keeps the row count in "
         "a byte, where 256 is 0)"},
        {{"--adapter", "cga", "--rows", "43"},
         "--rows 43: the library would read 25 rows on this machine (it reads the BIOS rows "
         "byte only on EGA-class adapters and counts 25 rows on any other)"},
        {{"--adapter", "mda", "--rows", "50"}, "--rows 50: the library would read 25 rows"},
        {{"--rows", "43", "--poke", "0040:0084=49"}, "--rows 43: the library would read 50 rows"},
        // What the library detects decides, not the adapter's name.
        {{"--adapter", "cga", "--dcc", "8", "--rows", "43"}, ""},
        {{"--dcc", "2", "--rows", "50"}, "--rows 50: the library would read 25 rows"},
        {{"--rows", "2"}, ""},
        {{"--adapter", "unknown", "--rows", "255", "--cols", "40"}, ""},
        {{"--adapter", "cga", "--rows", "25", "--cols", "40"}, ""},
        {{"--adapter", "mda", "--cols", "132"}, ""},
        // Poked alone, the BIOS data is taken as it is: that is what pokes are for.
        {{"--poke", "0040:0084=0"}, ""},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& option : c.options) {
            name += option + " ";
        }
        SCOPED_TRACE(name);
        const ProcessResult result = runScript("? 1\n", c.options);
        // An accepted geometry must also run the script, which prints 1; a refused one must print
        // nothing to standard output.
        if (c.message.empty()) {
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.out, "1\n");
        } else {
            EXPECT_EQ(result.status, 2);
            EXPECT_TRUE(result.err.starts_with("pcscreen: " + c.message)) << result.err;
            EXPECT_EQ(result.errLines().size(), 1u) << result.err;
            EXPECT_EQ(result.out, "");
        }
    }
}

TEST(CliVersion, PrintsTheProjectVersion) {
    const ProcessResult result = runPcscreen({"--version"});
    EXPECT_EQ(result.status, 0);
    // The output is compared whole, so the name, the version and one newline are all that may
    // appear.
    EXPECT_EQ(result.out, std::string("pcscreen ") + PCSCREEN_VERSION + "\n");
    EXPECT_EQ(result.err, "");
}

}  // namespace
