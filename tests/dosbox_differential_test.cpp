// The same scripts on DOSBox (the library built for real mode, on DOSBox's BIOS, DOS and mouse
// driver) and on the virtual PC set up as the same adapter: stdout and exit status must agree
// byte for byte. Each row runs on the machines it lists; rows are (script, options) pairs, so
// a new case is one more line in the table. Needs DOSBox: fails, never skips, without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli_process.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runScript;

const std::vector<std::string> allMachines = {"vga", "ega", "cga", "mda"};
const std::vector<std::string> colourMachines = {"vga", "ega", "cga"};

struct DifferentialRow {
    std::string name;
    std::string script;
    std::vector<std::string> options;
    std::vector<std::string> machines;
};

const std::vector<DifferentialRow> differentialRows = {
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
    {"ClsAndPrintOnPage", "CLS(30)\nPRINT(24, 70, \"runs past the end\", 79)\n", {"--page", "1"},
     colourMachines},
    {"PrintFields",
     "PRINT(0, 0, \"Hello\")\nPRINT(1, 78, \"wraps\", 112)\nPRINT(3, 5, \"field\", 31, 20)\n"
     "PRINT(4, 5, \"field text\", 46, 5, 3)\nPRINT(5, 5, \"\", 31, 4)\nPRINT(6, 0, CHR(176) + CHR(219))\n",
     {}, allMachines},
    {"PrintFortyColumns", "CLS(23)\nPRINT(12, 35, \"forty columns\", 31, 12)\n", {"--cols", "40"},
     colourMachines},
    {"PrintFortyThreeRows", "CLS(23)\nPRINT(42, 70, \"bottom row and past\", 31)\n",
     {"--rows", "43"}, {"vga", "ega"}},
    {"PrintFiftyRows", "CLS(23)\nPRINT(49, 0, \"row 49\", 31, 80)\n", {"--rows", "50"}, {"vga"}},
    {"ColourStrings",
     "? ATOATTR(\"W/B\")\n? ATOATTR(\"+GR/N\")\n? ATOATTR(\"N/W*\")\n? ATOATTR(\"BG+/R\")\n"
     "? ATOATTR(\"\")\n? ATOATTR(\"w+/b\")\n? ATOATTR(\"X/Y\")\n? ATOATTR()\n",
     {}, allMachines},
    {"SnowCheckWaitsForRetrace",
     "? SETSNOW(1)\nCLS(31)\nPRINT(2, 2, \"snow\", 78, 10)\n? SETSNOW()\n", {}, allMachines},

    // Mouse: detection, the driver's cursor (drawn into video memory while shown), positions.
    {"MouseCursorShown", "? ISMOUSE()\n? M_CSRON()\n? M_CSRON()\n? M_INROW()\n", {"--mouse", "20,9,0"},
     allMachines},
    {"MouseCursorShownAndHidden", "? M_CSRON()\n? M_CSROFF()\n? M_CSROFF()\n", {"--mouse", "100,50,0"},
     allMachines},
    {"MousePosition", "? _ISBUTTON(0)\n? M_INROW()\n? M_INCOL()\n? _ISBUTTON(1)\n",
     {"--mouse", "639,199,0"}, allMachines},
    {"MouseFortyColumns", "? _ISBUTTON(0)\n? M_INCOL()\n? M_CSRON()\n", {"--cols", "40", "--mouse", "7,8,0"},
     colourMachines},
    {"NoMouse", "? ISMOUSE()\n? M_CSRON()\n? _ISBUTTON(0)\n? M_INROW()\n", {"--no-mouse"}, allMachines},
    {"MouseVectorAtIret", "? ISMOUSE()\n? M_CSROFF()\n", {"--mouse-iret"}, allMachines},

    // Keyboard: stuffing and the key reader through DOS direct console input.
    {"StuffAndRead", "__NSTUFF(28)\n__NSTUFF(65)\n? KEYPASS()\n? KEYPASS()\n? KEYPASS()\n", {},
     allMachines},
    {"StuffString", "? NSTUFFSTR(\"pcscreen\")\n? KEYPASS()\n", {}, allMachines},
    {"StuffUntilFull", "? NSTUFFSTR(\"abcdefghijklmnopqrstuvwxyz\")\n__NSTUFF(5)\n", {}, allMachines},
    {"KeysGivenThenRead", "? KEYPASS()\n? KEYPASS()\n? KEYPASS()\n",
     {"--key", "0x3B00", "--key", "0x4BE0", "--key", "0x1E61"}, allMachines},
    {"AbortKey", "__NSTUFF(302)\n? 1\n? KEYPASS()\n? 2\n", {}, allMachines},
};

struct DifferentialCase {
    const DifferentialRow* row;
    std::string machine;
};

std::vector<DifferentialCase> differentialCases() {
    std::vector<DifferentialCase> cases;
    for (const DifferentialRow& row : differentialRows) {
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
    std::vector<std::string> options = c.row->options;
    options.insert(options.end(), {"--dump", "hex", "--dump", "state"});

    std::vector<std::string> onVirtualPc = options;
    onVirtualPc.insert(onVirtualPc.begin(), {"--adapter", c.machine});
    const ProcessResult expected = runScript(c.row->script, onVirtualPc);
    ASSERT_TRUE(expected.status == 0 || expected.status == 3) << expected.err;

    std::vector<std::string> onDosbox = options;
    onDosbox.insert(onDosbox.begin(), {"--on", "dosbox:" + c.machine});
    const ProcessResult actual = runScript(c.row->script, onDosbox);
    ASSERT_EQ(actual.err, "");
    EXPECT_EQ(actual.status, expected.status);
    const std::vector<std::string> got = actual.outLines();
    const std::vector<std::string> want = expected.outLines();
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        ASSERT_EQ(got[i], want[i]) << "first difference on line " << i + 1;
    }
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(actual.out, expected.out);
}

INSTANTIATE_TEST_SUITE_P(Table, DosboxDifferential, testing::ValuesIn(differentialCases()),
                         [](const testing::TestParamInfo<DifferentialCase>& info) {
                             return info.param.row->name + "_" + info.param.machine;
                         });

}  // namespace
