// The stuffer: capacity, the words it stores, strings, the newest word, and stuffing while the
// keyboard interrupt appends to the same ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/keyboard/key_buffer_state.h"
#include "core/keyboard/key_stuffing.h"
#include "core/keyboard/key_waiting.h"
#include "keyboard_fixture.h"

namespace pcscreen::testing {
namespace {

using vpc::VirtualPC;

// ringEnd is the offset just past the ring and a slot is two bytes wide. After a store here the
// tail has to wrap to ringStart.
constexpr uint16_t lastSlot = ringEnd - 2;

using StuffingTest = KeyboardTest;

// Gives n different words with scan code 0, so a comparison also shows lost, doubled or reordered
// entries.
std::vector<uint16_t> letters(unsigned n) {
    std::vector<uint16_t> words;
    for (unsigned i = 0; i < n; ++i) {
        words.push_back(static_cast<uint16_t>('a' + i));
    }
    return words;
}

// One slot stays empty, because a ring filled completely would have head equal to tail and look
// empty.
TEST_F(StuffingTest, UsualBoundsHoldFifteen) {
    VirtualPC& vpc = machine();
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(stuffWord(static_cast<uint16_t>(0x1E41 + i)), 1) << i;
    }
    EXPECT_EQ(keyBufferState.bufferReady, 1);
    EXPECT_EQ(keyBufferState.bufferCapacity, 15);
    // Taken when the ring is full: the refused sixteenth word must not move the tail, which would
    // make the whole ring read as empty.
    const uint16_t tail = vpc.wordAt(bios::dataSegment, bios::keyBufferTail);
    EXPECT_EQ(stuffWord(0x3062), 0);
    EXPECT_EQ(vpc.wordAt(bios::dataSegment, bios::keyBufferTail), tail);
    EXPECT_EQ(vpc.waitingKeys().size(), 15u);
    EXPECT_TRUE(vpc.interruptsEnabled());
    EXPECT_TRUE(vpc.strayStores().empty());
}

TEST_F(StuffingTest, CapacityIsFoundOnceFromTheBounds) {
    // 36 characters, more than the 31 that fit, so the limit and not the text ends the store.
    const char* text = "0123456789abcdefghijklmnopqrstuvwxyz";
    VirtualPC& vpc = machine();
    // 0100h to 0140h is 64 bytes, or 32 slots, of which 31 can be used. Head and tail move along,
    // since their old values lie outside the new bounds.
    vpc.setWord(bios::dataSegment, bios::keyBufferStart, 0x0100);
    vpc.setWord(bios::dataSegment, bios::keyBufferEnd, 0x0140);
    setRing(0x0100, 0x0100);
    EXPECT_EQ(stuffString(text), 31);
    EXPECT_EQ(keyBufferState.bufferCapacity, 31);
    flushKeyboard();
    // The ring grows; the capacity found on first use stays the limit of a string.
    vpc.setWord(bios::dataSegment, bios::keyBufferEnd, 0x0180);
    EXPECT_EQ(stuffString(text), 31);
    EXPECT_EQ(vpc.waitingKeys().size(), 31u);
}

struct StuffCase {
    int16_t code;
    uint16_t word;
};

TEST_F(StuffingTest, ScriptCodesBecomeKeystrokeWords) {
    const StuffCase cases[] = {
        {65, 0x0041},   {13, 0x000D},  {28, 0x3B00},     {-1, 0x3C00},  {-47, 0x8C00},
        {302, 0x2E00},  {387, 0x8300}, {3, 0x5100},      {1, 0x4700},   {0, 0x0000},
        {256, 0x0000},  {511, 0xFF00}, {512, 0x0001},    {600, 0x5801}, {-48, 0xD0FE},
        {-100, 0x9CFE}, {255, 0x00FF}, {-32768, 0x007F},
    };
    for (const StuffCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code);
        EXPECT_EQ(toBiosWord(c.code), c.word);
        VirtualPC& vpc = machine();
        EXPECT_EQ(stuffWord(toBiosWord(c.code)), 1);
        EXPECT_EQ(vpc.waitingKeys(), (std::vector<uint16_t>{c.word}));
    }
}

TEST_F(StuffingTest, StringsStopWhereTheBufferFills) {
    struct Case {
        const char* name;
        unsigned waiting;
        const char* text;
        int16_t stored;
    };
    const Case cases[] = {
        {"20 into an empty buffer", 0, "ABCDEFGHIJKLMNOPQRST", 15},
        {"20 behind 14 waiting", 14, "ABCDEFGHIJKLMNOPQRST", 1},
        {"empty string", 0, "", 0},
        {"into a full buffer", 15, "AB", 0},
        {"high characters keep scan code 0", 0, "\xE0\xFF", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        VirtualPC& vpc = machine(letters(c.waiting));
        EXPECT_EQ(stuffString(c.text), c.stored);
        std::vector<uint16_t> expected = letters(c.waiting);
        for (int16_t i = 0; i < c.stored; ++i) {
            // The cast keeps a character such as E0h from being sign-extended to FFE0h, which
            // would put a scan code into the expected word.
            expected.push_back(static_cast<uint8_t>(c.text[i]));
        }
        EXPECT_EQ(vpc.waitingKeys(), expected);
    }
    EXPECT_EQ(stuffString(nullptr), 0);
}

TEST_F(StuffingTest, NewestWordIsTheOneBeforeTheTail) {
    VirtualPC& vpc = machine();
    EXPECT_EQ(newestKeyWord(), 0);
    stuffKey('A', 0);
    EXPECT_EQ(newestKeyWord(), 0x0041);

    setRing(0x0030, lastSlot);
    EXPECT_EQ(stuffKey('z', 0x2C), 1);
    ASSERT_EQ(vpc.wordAt(bios::dataSegment, bios::keyBufferTail), ringStart);  // wrapped
    EXPECT_EQ(newestKeyWord(), 0x2C7A);
}

TEST_F(StuffingTest, StuffUnlessNewestStoresOnce) {
    VirtualPC& vpc = machine();
    EXPECT_EQ(stuffUnlessNewest(65), 1);
    // Returns 1 after storing, but the matching word itself when the same key is already newest.
    // The result is therefore non-zero in both cases.
    EXPECT_EQ(stuffUnlessNewest(65), 0x0041);
    EXPECT_EQ(stuffUnlessNewest(28), 1);
    EXPECT_EQ(vpc.waitingKeys(), (std::vector<uint16_t>{0x0041, 0x3B00}));
}

TEST_F(StuffingTest, WaitingAndFlushUseTheOriginalBiosServices) {
    VirtualPC& vpc = machine({0x1E41, 0x3B00, 0x48E0});
    EXPECT_EQ(keyWaiting(), 1);
    flushKeyboard();
    EXPECT_EQ(keyWaiting(), 0);
    EXPECT_TRUE(vpc.waitingKeys().empty());
    EXPECT_EQ(vpc.serviceCalls(bios::keyboardService, bios::int16::readKeystroke), 3u);
    // One status call for each keyWaiting and four for the flush, which asks before each of its
    // three reads and once more to find the ring empty: 1 + 4 + 1 = 6.
    EXPECT_EQ(vpc.serviceCalls(bios::keyboardService, bios::int16::keystrokeStatus), 6u);
    EXPECT_EQ(vpc.serviceCalls(bios::keyboardService, bios::int16::enhancedRead) +
                  vpc.serviceCalls(bios::keyboardService, bios::int16::enhancedStatus),
              0u);
}

// Head or tail words that are not slots of the ring would put the store elsewhere in the BIOS
// data area; such a ring takes nothing.
TEST_F(StuffingTest, RingWithHeadOrTailOutsideItTakesNothing) {
    struct Case {
        const char* name;
        uint16_t start, end, head, tail;
    };
    const Case cases[] = {
        {"odd tail", ringStart, ringEnd, ringStart, 0x0021},
        {"tail at the end", ringStart, ringEnd, ringStart, ringEnd},
        {"tail past the end", ringStart, ringEnd, 0x0040, 0x0060},
        {"tail before the start", ringStart, ringEnd, 0x0010, 0x0010},
        {"odd head", ringStart, ringEnd, 0x0023, 0x0020},
        {"end before start", ringEnd, ringStart, ringEnd, ringEnd},
        {"odd length", ringStart, 0x003F, ringStart, ringStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        VirtualPC& vpc = machine();
        vpc.setWord(bios::dataSegment, bios::keyBufferStart, c.start);
        vpc.setWord(bios::dataSegment, bios::keyBufferEnd, c.end);
        setRing(c.head, c.tail);
        // The word at the tail is where a store would land if the bad ring were accepted, so it is
        // compared afterwards along with the tail itself.
        const uint16_t canary = vpc.wordAt(bios::dataSegment, c.tail);
        EXPECT_EQ(stuffKey('A', 0x1E), 0);
        EXPECT_EQ(vpc.wordAt(bios::dataSegment, bios::keyBufferTail), c.tail);
        EXPECT_EQ(vpc.wordAt(bios::dataSegment, c.tail), canary);
        EXPECT_TRUE(vpc.strayStores().empty());
        EXPECT_TRUE(vpc.interruptsEnabled());
    }
}

// --- the keyboard interrupt ----------------------------------------------------------------

struct RingState {
    const char* name;
    // Offset of the oldest waiting word; the tail is the slot the next word goes to. Equal values
    // mean an empty ring, and a tail one slot behind the head, wrap included, a full one.
    uint16_t head;
    uint16_t tail;
};

constexpr uint16_t stuffed = 0x1F53;  // S
constexpr uint16_t typed = 0x1C0D;    // Enter

const RingState ringStates[] = {
    {"empty", ringStart, ringStart},
    {"one free slot", 0x0024, 0x0020},
    {"full", 0x0024, 0x0022},
    {"two free slots", 0x0024, ringStart},
    {"tail at the last slot", 0x0030, lastSlot},
    {"full, tail at the last slot", ringStart, lastSlot},
};

// Fills the ring between head and tail with words 1, 2, ... and returns them oldest first.
std::vector<uint16_t> fillRing(VirtualPC& vpc, const RingState& state) {
    std::vector<uint16_t> words;
    // Runs not at all when head equals tail, and steps from the last slot to ringStart, so a
    // wrapped ring is filled in reading order.
    for (uint16_t at = state.head; at != state.tail;) {
        words.push_back(static_cast<uint16_t>(words.size() + 1));
        vpc.setWord(bios::dataSegment, at, words.back());
        at = static_cast<uint16_t>(at + 2 == ringEnd ? ringStart : at + 2);
    }
    vpc.setWord(bios::dataSegment, bios::keyBufferHead, state.head);
    vpc.setWord(bios::dataSegment, bios::keyBufferTail, state.tail);
    return words;
}

TEST_F(StuffingTest, KeystrokeTypedAtAnyMomentIsNeitherLostNorOverwritten) {
    for (const RingState& state : ringStates) {
        SCOPED_TRACE(state.name);
        // Every access of one stuffKey, capacity computation included.
        auto prepare = [&](VirtualPC& vpc) {
            return fillRing(vpc, state);
        };
        auto stuff = [] {
            return stuffKey(stuffed & 0xFF, stuffed >> 8);
        };
        typedBeforeEveryAccess(
            typed, prepare, stuff,
            [](VirtualPC& vpc, const std::vector<uint16_t>& waiting, int16_t stored) {
                const size_t free = 15 - waiting.size();
                EXPECT_TRUE(vpc.interruptsEnabled());
                EXPECT_TRUE(vpc.strayStores().empty());

                const std::vector<uint16_t> after = vpc.waitingKeys();
                ASSERT_GE(after.size(), waiting.size());
                EXPECT_TRUE(std::equal(waiting.begin(), waiting.end(), after.begin()));
                const std::vector<uint16_t> added(after.begin() + waiting.size(), after.end());
                const auto count = [&](uint16_t w) {
                    return std::count(added.begin(), added.end(), w);
                };
                EXPECT_EQ(added.size(), std::min<size_t>(free, 2));
                EXPECT_EQ(count(stuffed), stored);
                EXPECT_EQ(count(typed), vpc.droppedKeys() == 0 ? 1 : 0);
                EXPECT_EQ(static_cast<size_t>(count(stuffed) + count(typed)), added.size());
            });
    }
}

TEST_F(StuffingTest, RingIsTouchedOnlyWithInterruptsDisabled) {
    for (const RingState& state : {ringStates[0], ringStates[2]}) {
        SCOPED_TRACE(state.name);
        resetRecords();
        VirtualPC& vpc = machine();
        fillRing(vpc, state);
        initKeyBuffer();
        vpc.setLogging(true);
        stuffKey('A', 0x1E);
        const std::vector<vpc::AccessRecord>& log = vpc.log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log.front().kind, vpc::Access::disableInterrupts);
        EXPECT_EQ(log.back().kind, vpc::Access::enableInterrupts);
        for (size_t i = 1; i + 1 < log.size(); ++i) {
            EXPECT_FALSE(log[i].interruptsEnabled) << "access " << i;
        }
        EXPECT_TRUE(vpc.interruptsEnabled());
    }
}

}  // namespace
}  // namespace pcscreen::testing
