// What the virtual PC's keyboard services hand the key reader for words of the ring that only an
// enhanced keyboard types, on machines with and without one, as DOSBox's machines do (the DOSBox
// tests compare every scan code; these cases hold the rule without DOSBox).
#include <gtest/gtest.h>

#include <vector>

#include "core/keyboard/key_reader.h"
#include "keyboard_fixture.h"

namespace pcscreen {
namespace {

struct KeyServiceCase {
    const char* name;
    vpc::Adapter adapter;
    bool enhanced;  // the key reader on INT 16h 10h/11h instead of DOS
    std::vector<uint16_t> typed;
    std::vector<int16_t> keys;  // what readKey returns pass by pass, until the ring is empty
};

const KeyServiceCase keyServiceCases[] = {
    {"F11 passed over by DOS on a CGA", vpc::Adapter::cga, false, {0x8500, 0x1E61}, {97, 0}},
    {"Ctrl-Up, Alt-Tab, F12 passed over on an MDA",
     vpc::Adapter::mda,
     false,
     {0x8D00, 0xA500, 0x86E0, 0x1E61},
     {97, 0}},
    {"only such keys: nothing read", vpc::Adapter::cga, false, {0x8500, 0xFF00}, {0}},
    {"Ctrl-PgUp, scan 84h, still read", vpc::Adapter::cga, false, {0x8400}, {31, 0}},
    {"F11 read through DOS on a VGA", vpc::Adapter::vga, false, {0x8500, 0x1E61}, {-40, 97, 0}},
    {"F12 read through DOS on an EGA", vpc::Adapter::ega, false, {0x8600}, {-41, 0}},
    {"keypad Enter and / with their old scan codes",
     vpc::Adapter::cga,
     false,
     {0xE00D, 0xE02F, 0xE000},
     {13, 47, 256 + 0x35, 0}},
    {"a fill-in passed over by the original services",
     vpc::Adapter::cga,
     false,
     {0x3BF0, 0x00F0},
     {240, 0}},
    {"a fill-in as an extended key through DOS on a VGA",
     vpc::Adapter::vga,
     false,
     {0x3BF0, 0x00F0},
     {28, 240, 0}},
    {"a fill-in as an extended key through INT 16h", vpc::Adapter::cga, true, {0x8BF0}, {-46, 0}},
    {"F11 read through INT 16h on a CGA", vpc::Adapter::cga, true, {0x8500}, {-40, 0}},
};

class KeyServicesTest : public testing::KeyboardTest {};

TEST_F(KeyServicesTest, EnhancedKeysAsEachMachineHandsThemOver) {
    for (const KeyServiceCase& c : keyServiceCases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        keyDriverState.enhancedKeyboard = c.enhanced ? 1 : 0;
        vpc::Config config;
        config.adapter = c.adapter;
        vpc::VirtualPC& vpc = machine(c.typed, config);
        std::vector<int16_t> keys;
        for (size_t pass = 0; pass < c.keys.size(); ++pass) {
            keys.push_back(readKey().key);
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_TRUE(vpc.waitingKeys().empty());
    }
}

}  // namespace
}  // namespace pcscreen
