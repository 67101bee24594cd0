// A reset machine is a fresh machine: the same memory, byte for byte, and the same devices,
// whatever the last run stored and however it stored it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/ports.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::vpc {
namespace {

using platform::Registers;

std::vector<uint8_t> memory() {
    return std::vector<uint8_t>(vpc::memory, vpc::memory + vpc::memorySize);
}

// The memory that VirtualPC(config) starts with; the machine built for it is gone again.
std::vector<uint8_t> freshMemory(const Config& config) {
    const VirtualPC fresh(config);
    return memory();
}

Config other() {
    Config c;
    c.adapter = Adapter::mda;
    c.rows = 43;
    c.keys = {0x1C0D, 0x011B};
    c.mouseX = 100;
    c.mouseY = 50;
    c.ticks = 0x12345;
    c.pokes = {{0x9000, 0x1234, 0x55, false}};
    return c;
}

// Stores of every kind, in and out of video memory: byte, word, a word that wraps at FFFFh, block
// stores with and without the observer's quiet path, the machine's own setters, typed keys and
// the mouse pointer.
void scribble(VirtualPC& pc) {
    platform::pokeByte(0x0000, 0x0000, 0x12);
    platform::pokeWord(0x1234, 0xFFFF, 0xABCD);
    platform::pokeWord(0xB800, 0x0FFF, 0x1F41);
    platform::storeWords(0xB800, 0x00F0, 0x4E2A, 2000);
    platform::storeWords(0x2000, 0xFFF0, 0x3333, 40);
    pc.setLogging(true);
    platform::storeWords(0xB000, 0x0100, 0x7000, 300);
    pc.setByte(0xF000, 0xFFF0, 0x99);
    pc.setWord(0xFFFF, 0x0010, 0x7777);
    pc.typeKey(0x3B00);
    pc.typeKeyAtAccess(pc.accessCount() + 5, 0x2C1A);
    Registers r;
    r.ax = 0x0001;  // show the mouse pointer
    platform::callInterrupt(bios::mouseService, r);
    static_cast<void>(platform::inPort(ports::colourStatus));
}

TEST(VirtualPcReset, GivesTheMemoryAndDevicesOfAFreshMachine) {
    for (const bool sameConfig : {true, false}) {
        SCOPED_TRACE(sameConfig ? "same configuration" : "another configuration");
        const Config next = sameConfig ? Config{} : other();
        const std::vector<uint8_t> expected = freshMemory(next);
        VirtualPC pc;
        scribble(pc);
        pc.reset(next);
        EXPECT_TRUE(memory() == expected);
        EXPECT_EQ(VirtualPC::current(), &pc);
        EXPECT_EQ(pc.accessCount(), 0u);
        EXPECT_TRUE(pc.log().empty());
        EXPECT_TRUE(pc.strayStores().empty());
        EXPECT_EQ(pc.mouseCalls(bios::int33::showCursor), 0u);
        EXPECT_EQ(pc.portReads(ports::colourStatus), 0u);
        EXPECT_EQ(pc.mouseCursorCounter(), -1);
        EXPECT_EQ(pc.waitingKeys(), next.keys);
        // Logging is off again, and the key armed for an access of the last run does not come.
        platform::pokeWord(0xB800, 0, 0x0741);
        for (int i = 0; i < 10; ++i) {
            static_cast<void>(platform::peekByte(0x40, bios::shiftFlags));
        }
        EXPECT_TRUE(pc.log().empty());
        EXPECT_EQ(pc.waitingKeys(), next.keys);
        // Twice in a row, too.
        pc.reset(next);
        EXPECT_TRUE(memory() == expected);
    }
}

TEST(VirtualPcReset, ClearsTheWholeMemoryWhenStoresWentUnseen) {
    const std::vector<uint8_t> expected = freshMemory({});
    {
        VirtualPC pc;
        pc.setObserved(false);
        platform::pokeWord(0x5000, 0x0000, 0x1111);
        pc.setObserved(true);
        pc.reset();
        EXPECT_TRUE(memory() == expected) << "stores made off the access path";
    }
    {
        VirtualPC pc;
        {
            const VirtualPC between(other());
            platform::pokeWord(0x6000, 0x0000, 0x2222);
        }
        pc.reset();
        EXPECT_TRUE(memory() == expected) << "another machine was current in between";
    }
}

}  // namespace
}  // namespace pcscreen::vpc
