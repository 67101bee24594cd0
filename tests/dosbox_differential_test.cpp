// The same scripts on DOSBox (the library built for real mode, on DOSBox's BIOS, DOS and mouse
// driver) and on the virtual PC set up as the same adapter: stdout and exit status must agree
// byte for byte. Each row runs on the machines it lists; rows are (script, options) pairs, so
// a new case is one more line in the table. Needs DOSBox: fails, never skips, without it.
// dosbox_generated_test.cpp compares generated scripts the same way, dosbox_key_range_test.cpp
// every extended keystroke word.
//
// Known differences of DOSBox, kept out of every comparison:
// - A 0000h word in the keyboard ring (__NSTUFF() with no key code stores one): DOSBox's keyboard
//   services take it for no key, where the BIOS listings return it as AX = 0000h, as the virtual
//   PC does.
// - On the cga and hercules machines, a ring holding nothing but words that the original keyboard
//   services pass over (scan codes above 84h, fill-ins F0h): DOSBox's DOS console input finds a
//   key waiting and then waits for one, where DOS's status call finds none, as on the virtual PC.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dosbox_comparison.h"

namespace {

const std::vector<std::string> allMachines = {"vga", "ega", "cga", "mda"};
const std::vector<std::string> colourMachines = {"vga", "ega", "cga"};

struct DifferentialRow {
    std::string name;
    std::string script;
    std::vector<std::string> options;
    std::vector<std::string> machines;
};

// CHR(...) + CHR(...) of the first n frame characters: double lines, then a B0h fill.
std::string frameOfLength(int n) {
    static const int bytes[] = {0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xCD, 0xC8, 0xBA, 0xB0};
    if (n == 0) {
        return "\"\"";
    }
    std::string frame;
    for (int i = 0; i < n; ++i) {
        frame += (i == 0 ? "CHR(" : " + CHR(") + std::to_string(bytes[i]) + ")";
    }
    return frame;
}

// Boxes with each frame length and title placement, and shadows in every position.
std::vector<DifferentialRow> boxRows() {
    std::vector<DifferentialRow> rows;
    std::string frames = "SETSHADOW(.F.)\n";
    for (int n = 0; n <= 9; ++n) {
        const int top = (n % 5) * 5;
        const int left = (n / 5) * 40;
        frames += "BOX(" + std::to_string(top) + ", " + std::to_string(left) + ", " +
                  std::to_string(top + 3) + ", " + std::to_string(left + 30) + ", " +
                  frameOfLength(n) + ", 30)\n";
    }
    frames += "BOX(20, 50, 23, 70)\n";
    rows.push_back({"BoxFrameLengths", frames, {}, allMachines});

    std::string titles = "SETSHADOW(.F.)\n";
    const int placements[] = {1, -1, 0, 2, -2};
    for (int i = 0; i < 5; ++i) {
        const std::string top = std::to_string(i * 5);
        titles += "BOXTITLE(\"Title " + std::to_string(placements[i]) + "\", " +
                  std::to_string(placements[i]) + ", 31)\nBOX(" + top + ", 2, " + top +
                  " + 3, 40, , 23)\n";
    }
    titles += "BOXTITLE(\"a title far longer than the box is wide\")\nBOX(1, 50, 4, 60)\n";
    titles += "BOXFRAME(\"++++|+-|\")\nBOX(6, 50, 9, 70)\n";
    rows.push_back({"BoxTitles", titles, {}, allMachines});

    for (int position = 1; position <= 9; ++position) {
        for (int width = 1; width <= 2; ++width) {
            const std::string p = std::to_string(position);
            std::string script = "CLS(23, \"x\")\n";
            script += width == 1 ? "SHADOWTYPE(" + p + ", 8, \"\")\n"
                                 : "SHADOWTYPE(" + p + ", 112, CHR(176) + CHR(177) + CHR(1))\n";
            script += "MAKESHADOW(5, 10, 12, 30)\nBOX(14, 40, 20, 60, , 31, " + p + ", 78)\n";
            script += "MAKESHADOW(0, 0, 2, 3)\nMAKESHADOW(22, 75, 24, 79)\n? SETSHADOW(.T.)\n";
            rows.push_back(
                {"Shadow" + p + (width == 1 ? "Single" : "Double"), script, {}, allMachines});
        }
    }
    rows.push_back({"BoxWithShadowCharacters",
                    "BOX(3, 3, 10, 30, , 31, 3, 8, CHR(219) + CHR(178))\n"
                    "BOX(12, 3, 18, 30, CHR(201), 30, 7, 112)\n? SETSHADOW(.F.)\n"
                    "BOX(3, 40, 10, 70)\n",
                    {},
                    allMachines});
    rows.push_back({"Welcome", "", {}, allMachines});
    return rows;
}

const std::vector<DifferentialRow> tableRows = {
    {"DefaultMachine", "? 1\n", {}, allMachines},
    {"FortyColumns", "? 1\n", {"--cols", "40"}, colourMachines},
    {"FortyThreeRows", "? 1\n", {"--rows", "43"}, {"vga", "ega"}},
    {"FiftyRows", "? 1\n", {"--rows", "50"}, {"vga"}},
    {"SecondPage", "? 1\n", {"--page", "1"}, colourMachines},
    {"KeysWaiting", "? 1\n", {"--key", "0x3B00", "--key", "0x1C0D"}, allMachines},
    {"Pokes", "? 1\n", {"--poke", "0x40:0x17=0x20", "--pokew", "0xB800:0=0x1F41"}, colourMachines},

    // Screen fill and text output, in every geometry DOSBox's BIOS sets.
    {"ClsColours", "CLS(31)\nCLS(30, \"#\")\n", {}, allMachines},
    {"ClsStandard", "STANDARD(ATOATTR(\"W+/B\"))\nCLS()\nCLS(-2)\n? STANDARD()\n", {}, allMachines},
    {"ClsAndPrintOnPage",
     "CLS(30)\nPRINT(24, 70, \"runs past the end\", 79)\n",
     {"--page", "1"},
     colourMachines},
    {"PrintFields",
     "PRINT(0, 0, \"Hello\")\nPRINT(1, 78, \"wraps\", 112)\nPRINT(3, 5, \"field\", 31, 20)\n"
     "PRINT(4, 5, \"field text\", 46, 5, 3)\nPRINT(5, 5, \"\", 31, 4)\nPRINT(6, 0, CHR(176) + "
     "CHR(219))\n",
     {},
     allMachines},
    {"PrintFortyColumns",
     "CLS(23)\nPRINT(12, 35, \"forty columns\", 31, 12)\n",
     {"--cols", "40"},
     colourMachines},
    {"PrintFortyThreeRows",
     "CLS(23)\nPRINT(42, 70, \"bottom row and past\", 31)\n",
     {"--rows", "43"},
     {"vga", "ega"}},
    {"PrintFiftyRows", "CLS(23)\nPRINT(49, 0, \"row 49\", 31, 80)\n", {"--rows", "50"}, {"vga"}},
    // An odd page start, which only BIOS data can give: every cell's word at an odd offset.
    {"PrintOddPageStart",
     "PRINT(0, 0, \"odd\", 31)\nPRINT(1, 3, \"field text\", 30, 8, 2)\n"
     "PRINT(24, 75, \"end of it\")\n",
     {"--pokew", "0x40:0x4E=0x0001"},
     colourMachines},
    {"ColourStrings",
     "? ATOATTR(\"W/B\")\n? ATOATTR(\"+GR/N\")\n? ATOATTR(\"N/W*\")\n? ATOATTR(\"BG+/R\")\n"
     "? ATOATTR(\"\")\n? ATOATTR(\"w+/b\")\n? ATOATTR(\"X/Y\")\n? ATOATTR()\n",
     {},
     allMachines},
    {"SnowCheckWaitsForRetrace",
     "? SETSNOW(1)\nCLS(31)\nPRINT(2, 2, \"snow\", 78, 10)\n? SETSNOW()\n",
     {},
     allMachines},

    // Mouse: detection, the driver's cursor (drawn into video memory while shown), positions.
    {"MouseCursorShown",
     "? ISMOUSE()\n? M_CSRON()\n? M_CSRON()\n? M_INROW()\n",
     {"--mouse", "20,9,0"},
     allMachines},
    {"MouseCursorShownAndHidden",
     "? M_CSRON()\n? M_CSROFF()\n? M_CSROFF()\n",
     {"--mouse", "100,50,0"},
     allMachines},
    {"MousePosition",
     "? _ISBUTTON(0)\n? M_INROW()\n? M_INCOL()\n? _ISBUTTON(1)\n",
     {"--mouse", "639,199,0"},
     allMachines},
    {"MouseFortyColumns",
     "? _ISBUTTON(0)\n? M_INCOL()\n? M_CSRON()\n",
     {"--cols", "40", "--mouse", "7,8,0"},
     colourMachines},
    {"NoMouse",
     "? ISMOUSE()\n? M_CSRON()\n? _ISBUTTON(0)\n? M_INROW()\n",
     {"--no-mouse"},
     allMachines},
    {"MouseVectorAtIret", "? ISMOUSE()\n? M_CSROFF()\n", {"--mouse-iret"}, allMachines},

    // Keyboard: stuffing and the key reader through DOS direct console input.
    {"StuffAndRead",
     "__NSTUFF(28)\n__NSTUFF(65)\n? KEYPASS()\n? KEYPASS()\n? KEYPASS()\n",
     {},
     allMachines},
    {"StuffString", "? NSTUFFSTR(\"pcscreen\")\n? KEYPASS()\n", {}, allMachines},
    {"StuffUntilFull",
     "? NSTUFFSTR(\"abcdefghijklmnopqrstuvwxyz\")\n__NSTUFF(5)\n",
     {},
     allMachines},
    {"KeysGivenThenRead",
     "? KEYPASS()\n? KEYPASS()\n? KEYPASS()\n",
     {"--key", "0x3B00", "--key", "0x4BE0", "--key", "0x1E61"},
     allMachines},
    {"AbortKey", "__NSTUFF(302)\n? 1\n? KEYPASS()\n? 2\n", {}, allMachines},
};

struct DifferentialCase {
    const DifferentialRow* row;
    std::string machine;
};

std::string welcomeScript() {
    std::ifstream in(PCSCREEN_SOURCE_DIR "/examples/welcome.prg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::vector<DifferentialRow>& differentialRows() {
    static const std::vector<DifferentialRow> rows = [] {
        std::vector<DifferentialRow> all = tableRows;
        for (DifferentialRow& row : boxRows()) {
            if (row.name == "Welcome") {
                row.script = welcomeScript();
            }
            all.push_back(row);
        }
        return all;
    }();
    return rows;
}

std::vector<DifferentialCase> differentialCases() {
    std::vector<DifferentialCase> cases;
    for (const DifferentialRow& row : differentialRows()) {
        for (const std::string& machine : row.machines) {
            cases.push_back({&row, machine});
        }
    }
    return cases;
}

void PrintTo(const DifferentialCase& c, std::ostream* out) {
    *out << c.row->name << " on " << c.machine;
}

class DosboxDifferential : public testing::TestWithParam<DifferentialCase> {};

TEST_P(DosboxDifferential, SameOutputAsTheVirtualPc) {
    const DifferentialCase& c = GetParam();
    EXPECT_EQ(cli_test::differenceFromDosbox(c.machine, c.row->script, c.row->options), "");
}

INSTANTIATE_TEST_SUITE_P(Table, DosboxDifferential, testing::ValuesIn(differentialCases()),
                         [](const testing::TestParamInfo<DifferentialCase>& info) {
                             return info.param.row->name + "_" + info.param.machine;
                         });

// A script that stops with an error stops at the same statement, after the same output, with
// the same message, although DOSBox has run every call before the replay reads the first one.
TEST(DosboxErrors, SameMessageAfterTheSameOutput) {
    std::string manyThenError;
    for (int i = 0; i < 500; ++i) {
        manyThenError += "? " + std::to_string(i) + "\nPRINT(1, 0, 'row', 31)\n";
    }
    manyThenError += "? ATOATTR('W/B') + 'a'\n? 'not reached'\n";
    const std::string scripts[] = {
        manyThenError,
        "? 1\nPRINT(0, 0, 'kept', 31)\n? 1 +\n",  // does not parse: nothing runs
    };
    for (const std::string& script : scripts) {
        const cli_test::ProcessResult expected = cli_test::runScript(script);
        const cli_test::ProcessResult actual = cli_test::runScript(script, {"--on", "dosbox"});
        EXPECT_EQ(expected.status, 2) << expected.err;
        EXPECT_EQ(actual.status, expected.status);
        EXPECT_EQ(actual.err, expected.err);
        EXPECT_EQ(actual.out, expected.out);
    }
}

}  // namespace
