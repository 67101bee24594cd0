// The screen painter's output, decoded by a real terminal emulator, must show exactly what video
// memory holds; later frames must carry only what changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/screen/cp437.h"
#include "host/screen/screen_snapshot.h"
#include "host/terminal/screen_painter.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "vterm_terminal.h"

namespace pcscreen {
namespace {

using screen::ScreenSnapshot;
using terminal::Pen;
using terminal::ScreenPainter;
using terminal::TerminalCaps;
using testing::DecodedCell;
using testing::expectedCell;
using testing::VtermTerminal;

TerminalCaps capsOf(const char* name) {
    TerminalCaps caps;
    const std::string error = terminal::loadCaps(name, 1, caps);
    if (!error.empty()) {
        throw std::runtime_error(error);
    }
    return caps;
}

// A blank shows only its background, and its underline or reverse where it has them: an erased
// cell (character 0) in that background is the same to the eye, whatever its foreground, bold
// or blink.
void expectSame(const DecodedCell& want, const DecodedCell& got, int row, int column) {
    SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
    const bool blank = want.character == ' ';
    if (blank) {
        EXPECT_TRUE(got.character == ' ' || got.character == 0) << got.character;
    } else {
        EXPECT_EQ(want.character, got.character);
        EXPECT_EQ(want.foreground, got.foreground);
        EXPECT_EQ(want.bold, got.bold);
        EXPECT_EQ(want.blink, got.blink);
    }
    EXPECT_EQ(want.background, got.background);
    EXPECT_EQ(want.underline, got.underline);
    EXPECT_EQ(want.reverse, got.reverse);
}

void expectShows(const VtermTerminal& vt, const ScreenSnapshot& s, bool bright) {
    for (int r = 0; r < s.rows; ++r) {
        for (int c = 0; c < s.columns; ++c) {
            expectSame(expectedCell(s.cell(static_cast<uint16_t>(r), static_cast<uint16_t>(c)),
                                    s.monochrome, bright),
                       vt.cell(r, c), r, c);
            if (::testing::Test::HasFailure()) {
                return;  // one cell's story is enough
            }
        }
    }
}

void put(vpc::VirtualPC& pc, int row, int column, uint8_t character, uint8_t attribute) {
    pc.setWord(pc.textSegment(), static_cast<uint16_t>((row * 80 + column) * 2),
               static_cast<uint16_t>((attribute << 8) | character));
}

void putCursor(vpc::VirtualPC& pc, int row, int column) {
    pc.setWord(bios::dataSegment, bios::cursorPositions,
               static_cast<uint16_t>((row << 8) | column));
}

struct ScreenCase {
    const char* name;
    vpc::Adapter adapter;
    std::function<void(vpc::VirtualPC&)> draw;
};

const ScreenCase screenCases[] = {
    {"every character", vpc::Adapter::vga,
     [](vpc::VirtualPC& pc) {
         for (int i = 0; i < 256; ++i) {
             put(pc, i / 64, i % 64, static_cast<uint8_t>(i), 0x07);
         }
         putCursor(pc, 10, 3);
     }},
    {"every attribute", vpc::Adapter::vga,
     [](vpc::VirtualPC& pc) {
         for (int i = 0; i < 256; ++i) {
             put(pc, 5 + i / 32, (i % 32) * 2, 'A' + i % 26, static_cast<uint8_t>(i));
             put(pc, 5 + i / 32, (i % 32) * 2 + 1, 0xB1, static_cast<uint8_t>(i));
         }
     }},
    {"box with shadow", vpc::Adapter::vga,
     [](vpc::VirtualPC& pc) {
         for (int r = 0; r < 25; ++r) {
             for (int c = 0; c < 80; ++c) {
                 put(pc, r, c, 0xB0, 0x17);  // a shaded desktop
             }
         }
         const int top = 3, left = 10, bottom = 12, right = 50;
         for (int r = top; r <= bottom; ++r) {
             for (int c = left; c <= right; ++c) {
                 const bool edgeRow = r == top || r == bottom;
                 const bool edgeCol = c == left || c == right;
                 uint8_t ch = ' ';
                 if (edgeRow && edgeCol) {
                     ch = r == top ? (c == left ? 0xC9 : 0xBB) : (c == left ? 0xC8 : 0xBC);
                 } else if (edgeRow) {
                     ch = 0xCD;
                 } else if (edgeCol) {
                     ch = 0xBA;
                 }
                 put(pc, r, c, ch, 0x1E);
             }
         }
         const char title[] = " Landlords ";
         for (int i = 0; title[i] != 0; ++i) {
             put(pc, top, left + 2 + i, static_cast<uint8_t>(title[i]), 0x4F);
         }
         // The shadow keeps the characters under it and darkens them.
         for (int r = top + 1; r <= bottom + 1; ++r) {
             put(pc, r, right + 1, 0xB0, 0x08);
             put(pc, r, right + 2, 0xB0, 0x08);
         }
         for (int c = left + 2; c <= right + 2; ++c) {
             put(pc, bottom + 1, c, 0xB0, 0x08);
         }
         putCursor(pc, 25, 0);  // parked off the screen: hidden
     }},
    {"monochrome adapter", vpc::Adapter::mda,
     [](vpc::VirtualPC& pc) {
         const uint8_t attributes[] = {0x00, 0x01, 0x07, 0x09, 0x0F, 0x70, 0x78,
                                       0x81, 0x87, 0xF0, 0x08, 0x17, 0x71};
         int column = 0;
         for (uint8_t a : attributes) {
             put(pc, 2, column, 'M', a);
             put(pc, 2, column + 1, 0xDB, a);
             column += 3;
         }
         putCursor(pc, 2, 1);
     }},
};

class ScreenTable : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(ScreenTable, TerminalShowsVideoMemory) {
    const ScreenCase& sc = screenCases[std::get<0>(GetParam())];
    const TerminalCaps caps = capsOf(std::get<1>(GetParam()));
    SCOPED_TRACE(sc.name);
    vpc::Config config;
    config.adapter = sc.adapter;
    vpc::VirtualPC pc(config);
    sc.draw(pc);
    const ScreenSnapshot s = screen::takeSnapshot(pc);
    EXPECT_EQ(s.monochrome, sc.adapter == vpc::Adapter::mda);

    ScreenPainter painter(caps);
    VtermTerminal vt(25, 80);
    vt.feed(painter.paint(s, 25, 80));
    expectShows(vt, s, caps.brightColours());
    EXPECT_EQ(vt.cursorVisible(), s.cursorShown);
    if (s.cursorShown) {
        EXPECT_EQ(vt.cursor().row, s.cursorRow);
        EXPECT_EQ(vt.cursor().col, s.cursorCol);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTable,
                         ::testing::Combine(::testing::Range(0, 4),
                                            ::testing::Values("xterm-256color", "xterm")));

// NO_COLOR set (and not empty) gives the look of a terminal without colours: no colour in any
// SGR sequence; set but empty, it is as if unset.
TEST(ScreenPainter, NoColorGivesTheMonochromeLook) {
    vpc::VirtualPC pc(vpc::Config{});
    put(pc, 0, 0, 'A', 0x1F);
    put(pc, 0, 1, 'B', 0x4E);
    const ScreenSnapshot s = screen::takeSnapshot(pc);
    for (const auto& [value, coloured] : {std::pair{"1", false}, std::pair{"", true}}) {
        setenv("NO_COLOR", value, 1);
        const TerminalCaps caps = capsOf("xterm-256color");
        unsetenv("NO_COLOR");
        const std::string frame = ScreenPainter(caps).paint(s, 25, 80);
        EXPECT_EQ(caps.colours == 0, !coloured) << "NO_COLOR=" << value;
        EXPECT_EQ(frame.find(";44") != std::string::npos, coloured) << "NO_COLOR=" << value;
    }
}

TEST(ScreenPainter, SendsOnlyTheCellsThatChanged) {
    const TerminalCaps caps = capsOf("xterm-256color");
    vpc::VirtualPC pc;
    for (int c = 0; c < 80; ++c) {
        put(pc, 0, c, 'a' + c % 26, 0x1F);
    }
    ScreenPainter painter(caps);
    VtermTerminal vt(25, 80);
    vt.feed(painter.paint(screen::takeSnapshot(pc), 25, 80));

    put(pc, 0, 5, 'X', 0x1F);
    put(pc, 7, 40, 'Y', 0x4E);
    put(pc, 24, 79, 'Z', 0x2F);
    const ScreenSnapshot changed = screen::takeSnapshot(pc);
    const std::string delta = painter.paint(changed, 25, 80);

    // Fed to a blank terminal, the delta writes those three cells and nothing else (their
    // colours are changes from the pen the first frame left, checked on the terminal below).
    VtermTerminal blank(25, 80);
    blank.feed(delta);
    for (int r = 0; r < 25; ++r) {
        for (int c = 0; c < 80; ++c) {
            const bool sent = (r == 0 && c == 5) || (r == 7 && c == 40) || (r == 24 && c == 79);
            if (sent) {
                EXPECT_EQ(blank.cell(r, c).character, changed.cell(r, c) & 0xFFu)
                    << "row " << r << " column " << c;
            } else {
                EXPECT_EQ(blank.cell(r, c).character, 0u) << "row " << r << " column " << c;
            }
        }
    }
    vt.feed(delta);
    expectShows(vt, changed, true);
    EXPECT_EQ(painter.paint(changed, 25, 80), "");
}

// Each later frame moves the cursor the shortest way xterm has: over a cell by writing it
// again, cuf, cr, cud, cuu, cub, vpa, hpa, cup when the cursor's place is not known.
TEST(ScreenPainter, MovesTheCursorTheShortestWay) {
    const TerminalCaps caps = capsOf("xterm-256color");
    vpc::VirtualPC pc;
    for (int r = 0; r < 25; ++r) {
        for (int c = 0; c < 80; ++c) {
            put(pc, r, c, 'a' + c % 26, 0x07);
        }
    }
    putCursor(pc, 25, 0);
    ScreenPainter painter(caps);
    VtermTerminal vt(25, 80);
    vt.feed(painter.paint(screen::takeSnapshot(pc), 25, 80));
    struct Step {
        std::vector<std::pair<int, int>> cells;  // changed to 'X', in order
        const char* output;
    };
    const Step steps[] = {
        {{{3, 10}, {3, 12}}, "\x1B[4;11HXlX"},  // after the last column: not known
        {{{3, 40}}, "\x1B[27CX"},
        {{{3, 0}}, "\rX"},
        {{{9, 1}}, "\x1B[6BX"},
        {{{2, 2}}, "\x1B[3dX"},  // vpa before cuu when as long
        {{{2, 1}}, "\x1B[2DX"},
        {{{22, 2}}, "\x1B[23dX"},
        {{{15, 3}}, "\x1B[7AX"},
        {{{0, 4}}, "\x1B[1dX"},
        {{{0, 59}}, "\x1B[54CX"},
        {{{0, 5}}, "\x1B[6GX"},
    };
    for (const Step& step : steps) {
        for (const auto& [r, c] : step.cells) {
            put(pc, r, c, 'X', 0x07);
        }
        const ScreenSnapshot s = screen::takeSnapshot(pc);
        const std::string delta = painter.paint(s, 25, 80);
        EXPECT_EQ(delta, step.output);
        vt.feed(delta);
        expectShows(vt, s, true);
    }
}

// Blanks are erased (ECH, EL, or the whole screen cleared) in the pen of their attribute where
// an erased cell looks the same: with bce, or on the terminal's default background; never for
// the MDA's underline or reverse. Elsewhere they are written.
TEST(ScreenPainter, ErasesBlanksWhereTheTerminalShowsThemTheSame) {
    struct Case {
        const char* terminal;
        vpc::Adapter adapter;
        uint8_t attribute;
        bool erased;
    };
    const Case cases[] = {
        {"xterm-256color", vpc::Adapter::vga, 0x1F, true},
        {"xterm", vpc::Adapter::vga, 0x1F, true},    // bold on 8 colours: not seen on a blank
        {"screen", vpc::Adapter::vga, 0x1F, false},  // no bce
        {"screen", vpc::Adapter::mda, 0x07, true},   // the default background
        {"xterm-256color", vpc::Adapter::mda, 0x70, false},
        {"xterm-256color", vpc::Adapter::mda, 0x01, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.terminal) + " attribute " + std::to_string(k.attribute));
        const TerminalCaps caps = capsOf(k.terminal);
        vpc::Config config;
        config.adapter = k.adapter;
        vpc::VirtualPC pc(config);
        for (int r = 0; r < 25; ++r) {
            for (int c = 0; c < 80; ++c) {
                put(pc, r, c, 'a' + (r * 7 + c) % 26, (c / 5) % 2 != 0 ? 0x0F : 0x07);
            }
        }
        putCursor(pc, 25, 0);
        ScreenPainter painter(caps);
        VtermTerminal vt(25, 80);
        vt.feed(painter.paint(screen::takeSnapshot(pc), 25, 80));

        // A run in the middle of a row and one to its end.
        for (int c = 10; c < 48; ++c) {
            put(pc, 5, c, ' ', k.attribute);
        }
        for (int c = 40; c < 80; ++c) {
            put(pc, 6, c, ' ', k.attribute);
        }
        ScreenSnapshot s = screen::takeSnapshot(pc);
        std::string delta = painter.paint(s, 25, 80);
        // screen has no ech: the middle run is written there.
        EXPECT_EQ(delta.find("\x1B[38X") != std::string::npos, k.erased && caps.eraseCells.usable())
            << delta;
        EXPECT_EQ(delta.find(caps.clearToLineEnd) != std::string::npos, k.erased) << delta;
        vt.feed(delta);
        expectShows(vt, s, caps.brightColours());

        // The whole screen blank but for one character.
        for (int r = 0; r < 25; ++r) {
            for (int c = 0; c < 80; ++c) {
                put(pc, r, c, ' ', k.attribute);
            }
        }
        put(pc, 12, 40, 'Q', k.attribute);
        s = screen::takeSnapshot(pc);
        delta = painter.paint(s, 25, 80);
        EXPECT_EQ(delta.find(caps.clearScreen) != std::string::npos, k.erased) << delta;
        if (k.erased) {
            EXPECT_LT(delta.size(), 40u) << delta;
        }
        vt.feed(delta);
        expectShows(vt, s, caps.brightColours());
    }
}

// A frame begins with a clear of the whole screen only when more than half of its rows changed
// (a row counting once however many spans of it changed): fewer are erased where they are, so
// that the rest of the screen does not flash.
TEST(ScreenPainter, ClearsTheScreenOnlyWhenMostRowsChanged) {
    struct Case {
        int rows;
        int spansPerRow;  // 0: no spans, every row compared
        bool cleared;
    };
    const Case cases[] = {
        {12, 0, false}, {13, 0, true}, {12, 1, false}, {12, 4, false}, {13, 1, true}};
    const TerminalCaps caps = capsOf("xterm-256color");
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.rows) + " rows in " + std::to_string(k.spansPerRow) +
                     " spans each");
        vpc::VirtualPC pc;
        for (int r = 0; r < 25; ++r) {
            for (int c = 0; c < 80; ++c) {
                put(pc, r, c, r < k.rows ? 'a' + (r + c) % 26 : ' ', 0x1F);
            }
        }
        putCursor(pc, 25, 0);
        ScreenPainter painter(caps);
        VtermTerminal vt(25, 80);
        vt.feed(painter.paint(screen::takeSnapshot(pc), 25, 80));

        std::vector<screen::CellSpan> spans;
        for (int r = 0; r < k.rows; ++r) {
            for (int c = 0; c < 80; ++c) {
                put(pc, r, c, ' ', 0x1F);
            }
            for (int i = 0; i < k.spansPerRow; ++i) {
                spans.push_back({static_cast<uint16_t>(r),
                                 static_cast<uint16_t>(80 * i / k.spansPerRow),
                                 static_cast<uint16_t>(80 * (i + 1) / k.spansPerRow)});
            }
        }
        const ScreenSnapshot s = screen::takeSnapshot(pc);
        const std::string delta = painter.paint(s, k.spansPerRow > 0 ? &spans : nullptr, 25, 80);
        EXPECT_EQ(delta.find(caps.clearScreen) != std::string::npos, k.cleared) << delta;
        vt.feed(delta);
        expectShows(vt, s, true);
    }
}

// vt100's terminfo pads cup, clear and el with delays ("$<5>"): they are not text to show.
TEST(ScreenPainter, TerminfoPaddingIsNotSent) {
    const TerminalCaps caps = capsOf("vt100");
    vpc::VirtualPC pc;
    for (int r = 0; r < 25; ++r) {
        for (int c = 0; c < 80; ++c) {
            put(pc, r, c, r % 3 == 0 && c > 20 ? ' ' : 'a' + (r + c) % 26, 0x07);
        }
    }
    ScreenPainter painter(caps);
    VtermTerminal vt(25, 80);
    std::string out = painter.paint(screen::takeSnapshot(pc), 25, 80);
    put(pc, 7, 40, 'X', 0x07);
    out += painter.paint(screen::takeSnapshot(pc), 25, 80);
    EXPECT_EQ(out.find("$<"), std::string::npos);
    vt.feed(out);
    const ScreenSnapshot s = screen::takeSnapshot(pc);
    for (int r = 0; r < 25; ++r) {
        for (int c = 0; c < 80; ++c) {
            const uint32_t shown = vt.cell(r, c).character;
            EXPECT_EQ(shown == 0 ? ' ' : shown, s.cell(r, c) & 0xFFu) << r << "," << c;
        }
    }
}

TEST(ScreenPainter, ColourChangesAreOneSequenceWithOnlyWhatDiffers) {
    const TerminalCaps bright = capsOf("xterm-256color");
    const TerminalCaps eight = capsOf("xterm");
    struct Case {
        const TerminalCaps* caps;
        int from;  // attribute, or -1 for the terminal's defaults
        uint8_t to;
        const char* sgr;
    };
    const Case cases[] = {
        {&bright, -1, 0x1F, "\x1B[97;44m"},  {&bright, 0x1F, 0x1E, "\x1B[93m"},
        {&bright, 0x1E, 0x9E, "\x1B[5m"},    {&bright, 0x9E, 0x4E, "\x1B[25;41m"},
        {&bright, 0x4E, 0x4E, ""},           {&bright, 0x07, 0x70, "\x1B[30;47m"},
        {&eight, 0x07, 0x0F, "\x1B[1m"},     {&eight, 0x0F, 0x07, "\x1B[22m"},
        {&eight, -1, 0x1E, "\x1B[1;33;44m"},
    };
    for (const Case& c : cases) {
        const Pen from =
            c.from < 0 ? Pen{} : terminal::penFor(static_cast<uint8_t>(c.from), false, *c.caps);
        const Pen to = terminal::penFor(c.to, false, *c.caps);
        EXPECT_EQ(terminal::sgrChange(from, to, *c.caps), c.sgr)
            << std::hex << c.from << " to " << int{c.to};
    }
    // The MDA's blank attribute conceals the character.
    const Pen hidden = terminal::penFor(0x00, true, bright);
    EXPECT_EQ(terminal::sgrChange(Pen{}, hidden, bright), "\x1B[8m");
}

TEST(ScreenPainter, TooSmallTerminalShowsTheSizeNeededUntilResized) {
    const TerminalCaps caps = capsOf("xterm-256color");
    vpc::VirtualPC pc;
    put(pc, 0, 0, 'Q', 0x1F);
    const ScreenSnapshot s = screen::takeSnapshot(pc);
    ScreenPainter painter(caps);
    painter.setApplication("pcscreen");

    VtermTerminal small(20, 70);
    const std::string message = painter.paint(s, 20, 70);
    small.feed(message);
    std::string firstLine;
    for (int c = 0; c < 70 && small.cell(0, c).character != 0; ++c) {
        firstLine += static_cast<char>(small.cell(0, c).character);
    }
    EXPECT_EQ(firstLine, "pcscreen needs a 80x25 terminal (this one is 70x20)");
    EXPECT_EQ(small.cell(1, 0).character, 0u);
    EXPECT_EQ(painter.paint(s, 20, 70), "");

    painter.invalidate();  // the terminal was resized
    VtermTerminal fits(25, 80);
    fits.feed(painter.paint(s, 25, 80));
    expectShows(fits, s, true);
}

}  // namespace
}  // namespace pcscreen
