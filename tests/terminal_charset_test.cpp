// A terminal that is not UTF-8 gets its own character set: what it types is read in it, and the
// screen is sent in it, lines and blocks through its alternate character set where the set has
// none, as ncurses draws them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/terminal/input_decoder.h"
#include "host/terminal/terminal_caps.h"
#include "host/terminal/terminal_charset.h"
#include "host/terminal/terminal_glyphs.h"
#include "host/terminal/terminal_presenter.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "tests/terminal_pty.h"

namespace {

using namespace pcscreen;
using terminal::charsetNamed;

// Checks the translation between the PC's code page 437 and a terminal's own character set, in
// both directions. The first tests try the parts alone: the set's lookup table, glyphFor for what
// is sent, and InputDecoder for what is typed. The last one joins them on a pty, where a presenter
// sends two screen cells and takes one typed byte. These codes serve both as screen characters and
// as the keys expected back.
constexpr uint8_t pound = 0x9C;         // £ in code page 437
constexpr uint8_t doubleCorner = 0xC9;  // ╔
constexpr uint8_t lightShade = 0xB0;    // ░

// The set is replaced after loading, so the result does not hang on the locale the tests run in.
// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
terminal::TerminalCaps xtermIn(const char* codeset) {
    terminal::TerminalCaps caps;
    const std::string error = terminal::loadCaps("xterm", -1, caps);
    EXPECT_EQ(error, "");
    caps.charset = charsetNamed(codeset);
    return caps;
}

TEST(TerminalCharset, SetsOfOneByteACharacterAreLookedUp) {
    const terminal::TerminalCharset latin1 = charsetNamed("ISO-8859-1");
    EXPECT_FALSE(latin1.utf8);
    // The table starts at byte 0x80, so 0xA3 is entry 0x23.
    EXPECT_EQ(latin1.upper[0xA3 - 0x80], U'£');
    EXPECT_EQ(latin1.byteOf(U'£'), 0xA3);
    EXPECT_EQ(latin1.byteOf(U'A'), 'A');
    EXPECT_EQ(latin1.byteOf(U'═'), std::nullopt);
    const terminal::TerminalCharset ascii = charsetNamed("ANSI_X3.4-1968");
    EXPECT_EQ(ascii.byteOf(U'£'), std::nullopt);
    // Zero marks a byte that has no character in the set.
    EXPECT_EQ(ascii.upper[0x23], 0u);
    EXPECT_TRUE(charsetNamed("utf8").utf8);
    EXPECT_EQ(charsetNamed("no-such-set").byteOf(U'£'), std::nullopt) << "taken as ASCII";
}

TEST(TerminalCharset, TheScreenIsSentInTheTerminalsSet) {
    struct Case {
        const char* codeset;
        uint8_t code;
        std::string sent;
    };
    // ESC ( 0 switches to the VT100's line-drawing set, where l is the upper left corner, a the
    // shade and } the pound sign; ESC ( B switches back, so that text sent next is not drawn as
    // lines. ASCII has é in neither set, which leaves the question mark.
    const std::vector<Case> cases = {
        {"UTF-8", pound, "\xC2\xA3"},
        {"UTF-8", doubleCorner, "\xE2\x95\x94"},
        {"ISO-8859-1", pound, "\xA3"},
        {"ISO-8859-1", doubleCorner, "\x1B(0l\x1B(B"},  // drawn single, as the VT100 draws
        {"ISO-8859-1", lightShade, "\x1B(0a\x1B(B"},
        {"ISO-8859-1", 0x82, "\xE9"},      // é
        {"KOI8-R", doubleCorner, "\xA5"},  // KOI8-R has the PC's lines
        {"ANSI_X3.4-1968", pound, "\x1B(0}\x1B(B"},
        {"ANSI_X3.4-1968", 0x82, "?"},
        {"ANSI_X3.4-1968", 'A', "A"},
    };
    for (const Case& c : cases) {
        // The code is printed as an int, since a uint8_t would come out as a character.
        EXPECT_EQ(terminal::glyphFor(c.code, xtermIn(c.codeset)), c.sent)
            << c.codeset << " " << int(c.code);
    }
    terminal::TerminalCaps noAlternates = xtermIn("ANSI_X3.4-1968");
    // With no alternate characters, a corner that ASCII lacks as well is left with only the plain
    // substitute.
    noAlternates.alternateCharacters.clear();
    EXPECT_EQ(terminal::glyphFor(doubleCorner, noAlternates), "+") << "a look-alike";
}

TEST(TerminalCharset, TypedBytesAreReadInTheTerminalsSet) {
    struct Case {
        const char* codeset;
        std::string typed;
        std::vector<uint8_t> characters;
    };
    // Latin-1's E9 must come out as 82h, é in code page 437. The last literal is in two pieces
    // because a hex escape takes in every hex digit that follows, and a is one.
    const std::vector<Case> cases = {
        {"ISO-8859-1", "\xA3", {pound}},
        {"ISO-8859-1", "\xE9x", {0x82, 'x'}},
        {"UTF-8", "\xC2\xA3", {pound}},
        {"UTF-8", "\xA3", {}},  // no character of UTF-8
        {"ANSI_X3.4-1968",
         "\xA3"
         "a",
         {'a'}},
    };
    for (const Case& c : cases) {
        terminal::InputDecoder decoder(charsetNamed(c.codeset));
        std::vector<terminal::InputEvent> events;
        decoder.feed(c.typed, 0, events);
        // Moves the clock on, so that bytes still held as an unfinished sequence are settled
        // before the keys are counted.
        decoder.expire(1000, events);
        std::vector<uint8_t> characters;
        for (const terminal::InputEvent& event : events) {
            if (event.kind == terminal::InputEvent::Kind::key) {
                // The low byte of a key word is the character and the high byte its scan code: x
                // arrives as 2D78h and counts as 78h.
                characters.push_back(static_cast<uint8_t>(event.key.word & 0xFF));
            }
        }
        EXPECT_EQ(characters, c.characters) << c.codeset;
    }
}

// The locale the environment names, made for the test with localedef (as a system makes its
// locales), read by a session on a pty: its screen comes in ISO-8859-1, and a typed £ is one.
TEST(TerminalCharset, ALatin1LocaleOnAPty) {
    // The process number keeps test runs going on side by side out of each other's directory.
    const std::filesystem::path locales =
        std::filesystem::temp_directory_path() / ("pcscreen_locale_" + std::to_string(getpid()));
    std::filesystem::create_directories(locales);
    // The output is named exactly as LC_ALL names the locale below, as the C library looks for
    // that name under LOCPATH.
    const std::string make = "localedef -i en_GB -f ISO-8859-1 " + locales.string() +
                             "/en_GB.ISO-8859-1 > /dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0)
        << "localedef cannot make the locale: apt-get install locales";
    setenv("LOCPATH", locales.c_str(), 1);
    setenv("LC_ALL", "en_GB.ISO-8859-1", 1);
    {
        testing_support::TerminalPty pty("xterm");
        // Cleared before the first assertion that could leave the test, so later tests in this
        // process do not inherit the locale. The session must have read it by now.
        unsetenv("LC_ALL");
        unsetenv("LOCPATH");
        ASSERT_EQ(pty.error(), "");
        EXPECT_EQ(pty.session().caps().charset.name, "ISO-8859-1");
        vpc::VirtualPC pc;
        // Each cell is a word, attribute 07h above the character, so offsets 0 and 2 are
        // neighbours on the top row.
        pc.setWord(pc.textSegment(), 0, 0x0700 | pound);
        pc.setWord(pc.textSegment(), 2, 0x0700 | doubleCorner);
        terminal::TerminalPresenter presenter(pc, pty.session());
        ASSERT_EQ(write(pty.master(), "\xA3", 1), 1);
        std::string sent;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Goes on until both the key and the corner have arrived, or five seconds have passed. The
        // inner loop drains the pty and counts on read returning at once when nothing is left;
        // otherwise the time limit would not be looked at.
        while ((pc.waitingKeys().empty() || sent.find("\x1B(0l") == std::string::npos) &&
               std::chrono::steady_clock::now() < until) {
            presenter.onKeyboardPoll();
            char bytes[4096];
            for (ssize_t n; (n = read(pty.master(), bytes, sizeof bytes)) > 0;) {
                sent.append(bytes, static_cast<size_t>(n));
            }
        }
        ASSERT_EQ(pc.waitingKeys().size(), 1u);
        EXPECT_EQ(pc.waitingKeys()[0] & 0xFF, pound);
        // The cells are neighbours, so the pound byte and the corner's switch must follow each
        // other with nothing between.
        EXPECT_NE(sent.find("\xA3\x1B(0l\x1B(B"), std::string::npos) << sent;
        // E2 would be the first byte of the corner in UTF-8.
        EXPECT_EQ(sent.find("\xE2"), std::string::npos) << "no UTF-8";
    }
    // The block has ended, so the session is gone before its locale's files are.
    std::filesystem::remove_all(locales);
}

}  // namespace
