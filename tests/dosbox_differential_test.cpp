// The same scripts on DOSBox (the library built for real mode, on DOSBox's BIOS, DOS and mouse
// driver) and on the virtual PC set up as the same adapter: stdout and exit status must agree
// byte for byte. Each row runs on the machines it lists; rows are (script, options) pairs, so
// a new case is one more line in the table. Needs DOSBox: fails, never skips, without it.
#include <gtest/gtest.h>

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
    ASSERT_EQ(expected.status, 0) << expected.err;

    std::vector<std::string> onDosbox = options;
    onDosbox.insert(onDosbox.begin(), {"--on", "dosbox:" + c.machine});
    const ProcessResult actual = runScript(c.row->script, onDosbox);
    ASSERT_EQ(actual.err, "");
    EXPECT_EQ(actual.status, expected.status);
    EXPECT_EQ(actual.out, expected.out);
}

INSTANTIATE_TEST_SUITE_P(Table, DosboxDifferential, testing::ValuesIn(differentialCases()),
                         [](const testing::TestParamInfo<DifferentialCase>& info) {
                             return info.param.row->name + "_" + info.param.machine;
                         });

}  // namespace
