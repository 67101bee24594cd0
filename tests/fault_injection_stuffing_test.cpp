// The keyboard interrupt fires before every primitive access of stuffString and
// stuffUnlessNewest, on rings that are empty, nearly full, full and about to wrap: the words
// already waiting stay, the typed keystroke goes in once unless the ring was full, and the
// stuffed words follow in order, none lost, none written over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/keyboard/key_stuffing.h"
#include "keyboard_fixture.h"

namespace pcscreen::testing {
namespace {

using vpc::VirtualPC;

constexpr size_t ringCapacity = 15;
constexpr uint16_t typed = 0x3B00;  // F1

struct RingState {
    const char* name;
    uint16_t head;
    size_t waiting;
};

const RingState ringStates[] = {
    {"empty", ringStart, 0}, {"two free slots", 0x0024, 13}, {"one free slot", 0x0024, 14},
    {"full", 0x0030, 15},    {"about to wrap", 0x0036, 3},
};

// Words 1, 2, ... waiting from the head on; returns them oldest first.
std::vector<uint16_t> fillRing(VirtualPC& vpc, const RingState& state) {
    std::vector<uint16_t> words;
    uint16_t at = state.head;
    for (size_t i = 0; i < state.waiting; ++i) {
        words.push_back(static_cast<uint16_t>(i + 1));
        vpc.setWord(bios::dataSegment, at, words.back());
        at = static_cast<uint16_t>(at + 2 == ringEnd ? ringStart : at + 2);
    }
    vpc.setWord(bios::dataSegment, bios::keyBufferHead, state.head);
    vpc.setWord(bios::dataSegment, bios::keyBufferTail, at);
    return words;
}

// What one run left: the words added after the earlier ones, and whether the typed one was
// dropped because the ring was full when it came.
struct Outcome {
    std::vector<uint16_t> added;
    bool typedDropped;
};

class StuffingInterruptTest : public KeyboardTest {
protected:
    // Runs stuff once to count its accesses, then once per access with the keystroke typed just
    // before it; check sees each run's result and outcome.
    template <typename Stuff, typename Check>
    void atEveryAccess(const RingState& state, Stuff stuff, Check check) {
        auto prepare = [&](VirtualPC& vpc) {
            return fillRing(vpc, state);
        };
        typedBeforeEveryAccess(
            typed, prepare, stuff,
            [&](VirtualPC& vpc, const std::vector<uint16_t>& waiting, int16_t result) {
                EXPECT_TRUE(vpc.interruptsEnabled());
                EXPECT_TRUE(vpc.strayStores().empty());
                const std::vector<uint16_t> after = vpc.waitingKeys();
                ASSERT_GE(after.size(), waiting.size());
                ASSERT_TRUE(std::equal(waiting.begin(), waiting.end(), after.begin()));
                EXPECT_LE(after.size(), ringCapacity);
                const Outcome outcome{
                    {after.begin() + static_cast<ptrdiff_t>(waiting.size()), after.end()},
                    vpc.droppedKeys() != 0};
                // A keystroke is only dropped when the ring is full.
                EXPECT_TRUE(!outcome.typedDropped || after.size() == ringCapacity);
                check(result, outcome);
            });
    }
};

// The added words without the typed one (once), when it went in.
std::vector<uint16_t> withoutTyped(const Outcome& outcome) {
    std::vector<uint16_t> rest = outcome.added;
    if (!outcome.typedDropped) {
        const auto it = std::find(rest.begin(), rest.end(), typed);
        EXPECT_NE(it, rest.end()) << "the typed keystroke was lost";
        if (it != rest.end()) {
            rest.erase(it);
        }
    }
    return rest;
}

TEST_F(StuffingInterruptTest, StuffStringLosesNoKeystroke) {
    for (const RingState& state : ringStates) {
        SCOPED_TRACE(state.name);
        const std::string text = "abcd";
        const size_t free = ringCapacity - state.waiting;
        atEveryAccess(
            state, [&] { return stuffString(text.c_str()); },
            [&](int16_t stored, const Outcome& outcome) {
                ASSERT_GE(stored, 0);
                const std::vector<uint16_t> rest = withoutTyped(outcome);
                ASSERT_EQ(rest.size(), static_cast<size_t>(stored));
                for (size_t i = 0; i < rest.size(); ++i) {
                    EXPECT_EQ(rest[i], static_cast<uint8_t>(text[i])) << i;
                }
                // Every character goes in while there is room; the typed key takes at most one
                // slot.
                EXPECT_GE(static_cast<size_t>(stored),
                          std::min(text.size(), free) - (free > 0 ? 1 : 0));
                EXPECT_EQ(outcome.added.size(), std::min(text.size() + 1, free));
            });
    }
}

TEST_F(StuffingInterruptTest, StuffUnlessNewestLosesNoKeystroke) {
    struct Code {
        const char* name;
        int16_t code;
        uint16_t word;
    };
    // F1 is the typed word too: it is the newest word or not, depending on when it comes.
    const Code codes[] = {{"F1", 28, 0x3B00}, {"A", 65, 0x0041}};
    for (const RingState& state : ringStates) {
        for (const Code& c : codes) {
            SCOPED_TRACE(::testing::Message() << state.name << ", " << c.name);
            const uint16_t word = c.word;
            unsigned stuffed = 0, refusedAsNewest = 0;
            atEveryAccess(
                state, [&] { return stuffUnlessNewest(c.code); },
                [&](int16_t result, const Outcome& outcome) {
                    stuffed += result == 1 ? 1 : 0;
                    refusedAsNewest += result == static_cast<int16_t>(word) ? 1 : 0;
                    const std::vector<uint16_t> rest = withoutTyped(outcome);
                    if (result == 1) {
                        EXPECT_EQ(rest, std::vector<uint16_t>{word});
                    } else {
                        EXPECT_TRUE(rest.empty());
                        // Refused for a full ring, or because the word was the newest one.
                        EXPECT_TRUE(result == 0 || result == static_cast<int16_t>(word)) << result;
                    }
                });
            // On an empty ring a typed F1 is the newest word when it comes before the look.
            if (state.waiting == 0) {
                EXPECT_GT(stuffed, 0u);
                EXPECT_EQ(refusedAsNewest > 0, c.word == typed);
            }
        }
    }
}

}  // namespace
}  // namespace pcscreen::testing
