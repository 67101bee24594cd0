// Floods of terminal input: megabytes decoded in one pass, the same keys however the bytes are cut
// into reads, and sequences that never end held back no further than a sequence can be long.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/terminal/input_decoder.h"

namespace pcscreen {
namespace {

using terminal::InputDecoder;
using terminal::InputEvent;

constexpr size_t mostPending = InputDecoder::longestParameters + 2;

// Keys, cursor keys with and without modifiers, a click, a box character and Alt-C.
const std::string unit =
    "ab\x1B[A\x1B[1;5A\x1B[<0;11;6M\x1B[<0;11;6m\xE2\x95\x94\x1B"
    "c\x1BOP";

std::vector<InputEvent> decodeWhole(const std::string& bytes) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    decoder.feed(bytes, 1000, events);
    decoder.expire(1000 + InputDecoder::escapeTimeoutMs, events);
    return events;
}

// The bytes in reads of changing sizes, all at one moment, so that no time-out falls between.
std::vector<InputEvent> decodeInReads(const std::string& bytes, size_t& mostHeld) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    mostHeld = 0;
    uint32_t seed = 12345;
    for (size_t at = 0; at < bytes.size();) {
        seed = seed * 1103515245u + 12345u;
        const size_t length = 1 + (seed >> 8) % 70000;
        decoder.feed(std::string_view(bytes).substr(at, length), 1000, events);
        mostHeld = std::max(mostHeld, decoder.pendingBytes());
        at += length;
    }
    decoder.expire(1000 + InputDecoder::escapeTimeoutMs, events);
    return events;
}

std::vector<uint16_t> keyWords(const std::vector<InputEvent>& events) {
    std::vector<uint16_t> words;
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::Kind::key) {
            words.push_back(e.key.word);
        }
    }
    return words;
}

TEST(TerminalInputFlood, FourMegabytesAtOnceAndInReadsGiveEveryEvent) {
    const std::vector<InputEvent> one = decodeWhole(unit);
    ASSERT_EQ(one.size(), 9u);
    std::string flood;
    while (flood.size() < 4u << 20) {
        flood += unit;
    }
    const size_t units = flood.size() / unit.size();

    const std::vector<InputEvent> whole = decodeWhole(flood);
    ASSERT_EQ(whole.size(), units * one.size());
    for (size_t i = 0; i < whole.size(); i += one.size() * 997) {
        ASSERT_TRUE(std::equal(one.begin(), one.end(), whole.begin() + i)) << "unit " << i;
    }
    EXPECT_TRUE(std::equal(one.begin(), one.end(), whole.end() - one.size()));

    size_t mostHeld = 0;
    EXPECT_EQ(decodeInReads(flood, mostHeld), whole);
    EXPECT_LE(mostHeld, mostPending);
}

TEST(TerminalInputFlood, SequencesThatNeverEndAreDroppedAndNotHeld) {
    struct Case {
        const char* name;
        std::string opening;
        std::string parameters;  // repeated for megabytes
        std::string final;
    };
    const Case cases[] = {
        {"CSI", "\x1B[", "1", "A"},
        {"mouse report", "\x1B[<", "0;", "M"},
        {"intermediate bytes", "\x1B[", " !", "~"},
        {"SS3", "\x1BO", "5", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.opening;
        while (bytes.size() < 8u << 20) {
            bytes += c.parameters;
        }
        bytes += c.final + "x";
        size_t mostHeld = 0;
        EXPECT_EQ(keyWords(decodeInReads(bytes, mostHeld)), std::vector<uint16_t>{0x2D78});
        EXPECT_LE(mostHeld, mostPending);
        EXPECT_EQ(keyWords(decodeWhole(bytes)), std::vector<uint16_t>{0x2D78});
    }
}

TEST(TerminalInputFlood, TheLongestSequenceStillCounts) {
    // Ctrl-Up with its parameters padded by leading zeros to the longest that can wait.
    const std::string longest =
        "\x1B[" + std::string(InputDecoder::longestParameters - 3, '0') + "1;5A";
    EXPECT_EQ(keyWords(decodeWhole(longest)), std::vector<uint16_t>{0x8D00});
    const std::string tooLong =
        "\x1B[" + std::string(InputDecoder::longestParameters - 2, '0') + "1;5Ax";
    EXPECT_EQ(keyWords(decodeWhole(tooLong)), std::vector<uint16_t>{0x2D78});

    // An overlong sequence that stops arriving ends at the time-out like any other.
    InputDecoder d;
    std::vector<InputEvent> events;
    d.feed("\x1B[" + std::string(1000, '1'), 0, events);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(d.deadline().has_value());
    d.feed("A", *d.deadline(), events);
    EXPECT_EQ(keyWords(events), std::vector<uint16_t>{0x1E41});
}

}  // namespace
}  // namespace pcscreen
