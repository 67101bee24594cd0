// Keyboard round trip through a real BIOS and DOS: each script key code of the translation
// table, stuffed with __NSTUFF, must come back from the key reader (KEYPASS) as the same code,
// read through INT 16h 10h/11h and through DOS direct console input, on DOSBox and on the
// virtual PC. Needs DOSBox: fails, never skips, without it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/keyboard/key_driver_state.h"
#include "core/keyboard/key_translation.h"
#include "dos/runner/call_list.h"
#include "host/dosbox/call_list_compiler.h"
#include "host/dosbox/dosbox_target.h"
#include "host/dosbox/player_run.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/script_parser.h"
#include "host/runtime/symbol_table.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

// Every code of the table, and a few plain characters; the abort key would end the run.
std::vector<int16_t> roundTripCodes() {
    std::vector<int16_t> codes = {'A', 'z', ' ', 13, 27, 8};
    for (const KeyPair& pair : standardKeyPairs) {
        if (pair.scriptCode != key::altC && pair.keyCode != key::altC) {
            codes.push_back(pair.scriptCode);
        }
    }
    return codes;
}

std::string roundTripScript(const std::vector<int16_t>& codes) {
    std::string script;
    for (int16_t code : codes) {
        script += "__NSTUFF(" + std::to_string(code) + ")\n? KEYPASS()\n";
    }
    return script;
}

std::vector<int16_t> onDosbox(const std::string& script, bool enhanced) {
    const runtime::SymbolTable symbols = runtime::SymbolTable::library();
    const dosbox::CompiledScript compiled = dosbox::compileForPlayer(script, symbols);
    EXPECT_FALSE(compiled.refusal.has_value());
    const dosbox::SetupPlan plan = dosbox::planSetup(vpc::Config{});
    std::vector<uint8_t> body = plan.steps;
    if (enhanced) {
        body.push_back(static_cast<uint8_t>(dos::Step::enhancedKeyboard));
    }
    body.insert(body.end(), compiled.calls.begin(), compiled.calls.end());
    std::string error;
    const auto report = dosbox::runPlayer(plan.machine, body, error);
    EXPECT_TRUE(report.has_value()) << error;
    std::vector<int16_t> keys;
    if (report) {
        for (size_t i = 1; i < report->results.size(); i += 2) {
            keys.push_back(report->results[i].value);
        }
    }
    return keys;
}

std::vector<int16_t> onVirtualPc(const std::string& script, bool enhanced) {
    vpc::VirtualPC pc;
    keyDriverState = KeyDriverState{};
    keyDriverState.enhancedKeyboard = enhanced ? 1 : 0;
    std::ostringstream out;
    const runtime::SymbolTable symbols = runtime::SymbolTable::library();
    EXPECT_FALSE(runtime::Interpreter(symbols, out).run(script).has_value());
    keyDriverState = KeyDriverState{};
    std::vector<int16_t> keys;
    std::istringstream in(out.str());
    for (int key; in >> key;) {
        keys.push_back(static_cast<int16_t>(key));
    }
    return keys;
}

TEST(DosboxKeyboard, StuffedCodesComeBackThroughBiosAndDos) {
    const std::vector<int16_t> codes = roundTripCodes();
    const std::string script = roundTripScript(codes);
    for (bool enhanced : {false, true}) {
        SCOPED_TRACE(enhanced ? "INT 16h" : "DOS input");
        const std::vector<int16_t> dosbox = onDosbox(script, enhanced);
        const std::vector<int16_t> virtualPc = onVirtualPc(script, enhanced);
        ASSERT_EQ(dosbox.size(), codes.size());
        ASSERT_EQ(virtualPc.size(), codes.size());
        for (size_t i = 0; i < codes.size(); ++i) {
            EXPECT_EQ(dosbox[i], codes[i]) << "code " << codes[i] << " on DOSBox";
            EXPECT_EQ(virtualPc[i], codes[i]) << "code " << codes[i] << " on the virtual PC";
        }
    }
}

}  // namespace
}  // namespace pcscreen
