// Every keystroke word with character 00h, E0h or F0h (the fill-in of keys that only an enhanced
// keyboard has) and any scan code 00h-FFh, typed into the BIOS ring with an ordinary key after it
// and read back with KEYPASS, through DOS direct console input on each machine and through the
// enhanced BIOS services, on DOSBox and on the virtual PC set up as the same machine: both must
// hand over the same keys, pass over the same words and end at the abort key alike. Needs
// DOSBox: fails, never skips, without it.
//
// Known difference of DOSBox, left out: a 0000h word in the ring, which DOSBox's keyboard
// services treat as no key while the BIOS listings return it as AX = 0000h (the virtual PC does
// as the BIOS does).
#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "core/binding/script_functions.h"
#include "core/binding/static_records.h"
#include "core/keyboard/key_reader.h"
#include "dos/runner/call_list.h"
#include "host/dosbox/dosbox_target.h"
#include "host/dosbox/player_run.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

constexpr uint16_t dosboxDivergentWord = 0x0000;
constexpr uint16_t followingKey = 0x1E61;  // 'a'
constexpr uint8_t altCScan = 0x2E;
// The word under test, the key after it, and one pass more that must find the ring empty.
constexpr int readsPerWord = 3;

// Scan codes 00h-FFh with this character, the abort key (Alt-C) last since it may end the run.
std::vector<uint16_t> wordsWithCharacter(uint8_t character) {
    std::vector<uint16_t> words;
    for (unsigned scan = 0; scan <= 0xFF; ++scan) {
        const uint16_t word = static_cast<uint16_t>(scan << 8 | character);
        if (scan != altCScan && word != dosboxDivergentWord) {
            words.push_back(word);
        }
    }
    words.push_back(static_cast<uint16_t>(altCScan << 8 | character));
    return words;
}

uint8_t keypassIndex() {
    for (uint8_t i = 0; binding::scriptSymbols[i].name != nullptr; ++i) {
        if (std::strcmp(binding::scriptSymbols[i].name, "KEYPASS") == 0) {
            return i;
        }
    }
    ADD_FAILURE() << "no KEYPASS in the script functions";
    return 0;
}

struct KeyRun {
    std::vector<int16_t> keys;  // every KEYPASS result in order
    bool aborted = false;
};

KeyRun onDosbox(const vpc::Config& config, bool enhanced, const std::vector<uint16_t>& words) {
    const dosbox::SetupPlan plan = dosbox::planSetup(config);
    EXPECT_EQ(plan.refusal, "");
    std::vector<uint8_t> body = plan.steps;
    if (enhanced) {
        body.push_back(static_cast<uint8_t>(dos::Step::enhancedKeyboard));
    }
    auto typeKey = [&body](uint16_t word) {
        body.push_back(static_cast<uint8_t>(dos::Step::typeKey));
        body.push_back(static_cast<uint8_t>(word));
        body.push_back(static_cast<uint8_t>(word >> 8));
    };
    const uint8_t keypass = keypassIndex();
    for (uint16_t word : words) {
        typeKey(word);
        typeKey(followingKey);
        for (int i = 0; i < readsPerWord; ++i) {
            body.insert(body.end(), {static_cast<uint8_t>(dos::Step::call), keypass, 0});
        }
    }
    std::string error;
    const auto report = dosbox::runPlayer(plan.machine, body, error);
    KeyRun run;
    EXPECT_TRUE(report.has_value()) << error;
    if (report) {
        for (const dosbox::CallResult& result : report->results) {
            run.keys.push_back(result.value);
        }
        run.aborted = report->aborted;
    }
    return run;
}

// The abort key is switched off here and its code taken as the end, as the player's exit is.
KeyRun onVirtualPc(const vpc::Config& config, bool enhanced, const std::vector<uint16_t>& words) {
    resetStaticRecords();
    keyDriverState.enhancedKeyboard = enhanced ? 1 : 0;
    const int16_t abortKey = keyDriverState.abortKey;
    keyDriverState.abortKey = 0;
    vpc::VirtualPC pc(config);
    KeyRun run;
    for (uint16_t word : words) {
        pc.typeKey(word);
        pc.typeKey(followingKey);
        for (int i = 0; i < readsPerWord; ++i) {
            const int16_t key = readKey().key;
            if (key == abortKey) {
                run.aborted = true;
                resetStaticRecords();
                return run;
            }
            run.keys.push_back(key);
        }
    }
    resetStaticRecords();
    return run;
}

std::string keysOfWord(const KeyRun& run, size_t index) {
    std::ostringstream out;
    for (size_t i = index * readsPerWord; i < (index + 1) * readsPerWord; ++i) {
        out << ' ' << (i < run.keys.size() ? std::to_string(run.keys[i]) : "-");
    }
    return out.str();
}

struct RangeCase {
    vpc::Adapter adapter;
    bool enhanced;  // the key reader on INT 16h 10h/11h instead of DOS
    uint8_t character;
};

std::string caseName(const RangeCase& c) {
    std::ostringstream name;
    name << vpc::adapterName(c.adapter) << (c.enhanced ? "_Int16" : "_Dos") << "_Character"
         << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int{c.character};
    return name.str();
}

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << caseName(c);
}

class DosboxKeyRange : public testing::TestWithParam<RangeCase> {};

TEST_P(DosboxKeyRange, SameKeysAsTheVirtualPc) {
    vpc::Config config;
    config.adapter = GetParam().adapter;
    const bool enhanced = GetParam().enhanced;
    const std::vector<uint16_t> words = wordsWithCharacter(GetParam().character);
    const KeyRun dosbox = onDosbox(config, enhanced, words);
    const KeyRun virtualPc = onVirtualPc(config, enhanced, words);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string got = keysOfWord(dosbox, i);
        const std::string want = keysOfWord(virtualPc, i);
        EXPECT_EQ(got, want) << "word " << std::hex << words[i]
                             << "h: DOSBox against the virtual PC";
    }
    EXPECT_EQ(dosbox.keys.size(), virtualPc.keys.size());
    EXPECT_EQ(dosbox.aborted, virtualPc.aborted);
}

std::vector<RangeCase> rangeCases() {
    std::vector<RangeCase> cases;
    const uint8_t characters[] = {0x00, 0xE0, 0xF0};
    for (vpc::Adapter adapter :
         {vpc::Adapter::vga, vpc::Adapter::ega, vpc::Adapter::cga, vpc::Adapter::mda}) {
        for (uint8_t character : characters) {
            cases.push_back({adapter, false, character});
        }
    }
    for (vpc::Adapter adapter : {vpc::Adapter::vga, vpc::Adapter::cga}) {
        for (uint8_t character : characters) {
            cases.push_back({adapter, true, character});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DosboxScanCodes, DosboxKeyRange, testing::ValuesIn(rangeCases()),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             return caseName(info.param);
                         });

}  // namespace
}  // namespace pcscreen
