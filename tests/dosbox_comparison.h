// One script with its options run by `pcscreen run` on the virtual PC set up as a machine and on
// DOSBox's machine of the same name, every dump asked for, and the two outputs compared.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "cli_process.h"

namespace cli_test {

// Empty when both runs printed the same bytes and ended with the same status; else what
// differs first.
inline std::string differenceFromDosbox(const std::string& machine, const std::string& script,
                                        std::vector<std::string> options) {
    options.insert(options.end(), {"--dump", "hex", "--dump", "state"});

    std::vector<std::string> onVirtualPc = options;
    onVirtualPc.insert(onVirtualPc.begin(), {"--adapter", machine});
    const ProcessResult expected = runScript(script, onVirtualPc);
    if (expected.status != 0 && expected.status != 3) {
        return "the virtual PC ended with status " + std::to_string(expected.status) + ": " +
               expected.err;
    }

    std::vector<std::string> onDosbox = options;
    onDosbox.insert(onDosbox.begin(), {"--on", "dosbox:" + machine});
    const ProcessResult actual = runScript(script, onDosbox);
    if (!actual.err.empty()) {
        return "DOSBox run: " + actual.err;
    }
    if (actual.status != expected.status) {
        return "status " + std::to_string(actual.status) + " on DOSBox, " +
               std::to_string(expected.status) + " on the virtual PC";
    }
    const std::vector<std::string> got = actual.outLines();
    const std::vector<std::string> want = expected.outLines();
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (got[i] != want[i]) {
            return "first difference on line " + std::to_string(i + 1) +
                   "\n  DOSBox:      " + got[i] + "\n  virtual PC:  " + want[i];
        }
    }
    if (actual.out != expected.out) {
        return std::to_string(got.size()) + " lines on DOSBox, " + std::to_string(want.size()) +
               " on the virtual PC";
    }
    return "";
}

}  // namespace cli_test
