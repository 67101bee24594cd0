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
