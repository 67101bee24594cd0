// UTF-8 from a terminal: only well-formed characters become keys. An overlong form (an ASCII
// character spelt in two to four bytes) is dropped, as no terminal sends one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/terminal/input_decoder.h"

namespace pcscreen {
namespace {

std::vector<uint16_t> words(const std::string& bytes) {
    terminal::InputDecoder decoder;
    std::vector<terminal::InputEvent> events;
    decoder.feed(bytes, 1000, events);
    decoder.expire(1000 + terminal::InputDecoder::escapeTimeoutMs, events);
    std::vector<uint16_t> result;
    for (const terminal::InputEvent& e : events) {
        if (e.kind == terminal::InputEvent::Kind::key) {
            result.push_back(e.key.word);
        }
    }
    return result;
}

TEST(TerminalInputUtf8, OverlongFormsAreDroppedAndWellFormedOnesKept) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<uint16_t> words;
    };
    const Case cases[] = {
        {"L in two bytes", "\xC1\x8C", {}},
        {"L in three bytes", "\xE0\x81\x8C", {}},
        {"e acute in three bytes", "\xE0\x83\xA9", {}},
        {"e acute in four bytes", "\xF0\x80\x83\xA9", {}},
        {"e acute", "\xC3\xA9", {0x0082}},
        {"a box corner", "\xE2\x95\x94", {0x00C9}},
        {"an overlong form between letters",
         "a\xC1\x8C"
         "b",
         {0x1E61, 0x3062}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(words(c.bytes), c.words);
    }
}

}  // namespace
}  // namespace pcscreen
