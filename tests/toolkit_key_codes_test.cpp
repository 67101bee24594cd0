// Key codes by name: every code the key reader's translation table gives has exactly one name,
// and the names reach the keys a BIOS keystroke word of each produces.
#include <pcscreen/key_codes.h>

#include <map>
#include <set>
#include <string>

#include "core/keyboard/key_driver_state.h"
#include "core/keyboard/key_translation.h"
#include "tests/toolkit_fixture.h"

namespace pcscreen {
namespace {

TEST(KeyCodes, EveryCodeOfTheTranslationTableHasOneName) {
    std::map<int16_t, int> named;
    std::set<std::string> names;
    for (const KeyName& k : keyNames) {
        ++named[k.code];
        EXPECT_TRUE(names.insert(k.name).second) << k.name << " twice";
    }
    for (const KeyPair& pair : standardKeyPairs) {
        EXPECT_EQ(named[pair.scriptCode], 1)
            << "code " << pair.scriptCode << " of key code " << pair.keyCode;
    }
    for (const auto& [code, count] : named) {
        EXPECT_EQ(count, 1) << "code " << code << " named " << count << " times";
    }
}

class KeyCodesRead : public testing_support::ToolkitTest {};

// What the key reader returns for a keystroke word, against the name's constant.
TEST_F(KeyCodesRead, NamedKeysAreWhatTheReaderReturns) {
    keyDriverState.enhancedKeyboard = 1;
    keyDriverState.abortKey = 0;
    struct Case {
        uint16_t word;
        int16_t code;
    };
    for (const Case& c :
         {Case{0x3B00, key::f1}, Case{0x4400, key::f10}, Case{0x5400, key::shiftF1},
          Case{0x6700, key::ctrlF10}, Case{0x8C00, key::altF12}, Case{0x8500, key::f11},
          Case{0x0F00, key::shiftTab}, Case{0x2D00, key::altX}, Case{0x2E00, key::altC},
          Case{0x7800, key::alt1}, Case{0x8100, key::alt0}, Case{0x1519, key::ctrlY},
          Case{0x48E0, key::up}, Case{0x7300, key::ctrlLeft}, Case{0x8300, key::altEquals},
          Case{0x3920, key::space}}) {
        ASSERT_TRUE(pc().typeKey(c.word));
        EXPECT_EQ(readKeyPass().key, c.code) << std::hex << c.word;
    }
}

}  // namespace
}  // namespace pcscreen
