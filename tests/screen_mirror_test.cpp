// The presenter reads and compares only the cells that the virtual PC saw stored into: every way
// of storing into video memory must mark what it stored, with the observer on or off, and the
// frames painted from those cells alone must leave a terminal showing what video memory holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/screen/screen_mirror.h"
#include "host/screen/screen_snapshot.h"
#include "host/terminal/screen_painter.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "vterm_terminal.h"

namespace pcscreen {
namespace {

using screen::ScreenMirror;
using screen::ScreenSnapshot;
using testing::expectedCell;
using testing::VtermTerminal;

// Holds the mirror's partial reads against full snapshots, and the painter's frames against a
// terminal emulator. After update(), changed() is expected to be null when the whole screen was
// read, and otherwise a list of spans, empty if nothing was stored. The store cases each run on a
// new machine; the presenter test instead carries the mirror, both painters and the terminal from
// step to step, so each frame depends on the ones before it.
constexpr uint16_t colour = bios::colourTextSegment;

struct StoreCase {
    const char* name;
    std::function<void(vpc::VirtualPC&)> store;
};

// Each case must change some cell of a new 80x25 screen, yet leave part of the screen unread, or
// the checks in the test below fail.
const StoreCase storeCases[] = {
    {"byte poke",
     [](vpc::VirtualPC&) {
         // An odd offset is an attribute byte: 161 belongs to cell 80, the first of row 1.
         platform::pokeByte(colour, 161, 0x4E);
     }},
    {"word poke",
     [](vpc::VirtualPC&) {
         platform::pokeWord(colour, 3998, 0x1F41);
     }},
    {"word poke at FFFFh, high byte at 0",
     [](vpc::VirtualPC&) {
         // The low byte, 00h, goes to FFFFh and the high byte, 2Eh, wraps to offset 0, where it is
         // the first cell's character.
         platform::pokeWord(colour, 0xFFFF, 0x2E00);
     }},
    {"block store",
     [](vpc::VirtualPC&) {
         platform::storeWords(colour, 640, 0x3042, 333);
     }},
    {"text run",
     [](vpc::VirtualPC&) {
         const uint8_t text[] = "a line of text that runs on past the end of its row";
         // sizeof counts the closing zero too: 52 cells from column 60, so 20 end row 7 and 32 go
         // on into row 8.
         platform::storeText(colour, 2 * (80 * 7 + 60), text, sizeof text, 0x5F);
     }},
    {"attribute row",
     [](vpc::VirtualPC&) {
         platform::storeAttributes(colour, 2 * 80 * 3, 2, 70, 0x61);
     }},
    {"attribute row leftwards",
     [](vpc::VirtualPC&) {
         // FFFEh is -2 in 16 bits, so the offset steps back one cell at a time, from column 79 to
         // column 35.
         platform::storeAttributes(colour, 2 * (80 * 4 + 79), 0xFFFE, 45, 0x62);
     }},
    {"attribute column",
     [](vpc::VirtualPC&) {
         // A step of 160 bytes is one row of 80 cells: this darkens column 78 in rows 0 to 9.
         platform::storeAttributes(colour, 2 * 78, 160, 10, 0x08);
     }},
    {"double shadow column, two strips",
     [](vpc::VirtualPC&) {
         platform::storeAttributes(colour, 2 * (80 * 12 + 5), 160, 10, 0x08);
         platform::storeAttributes(colour, 2 * (80 * 12 + 6), 160, 10, 0x08);
     }},
    {"rows of a framed box",
     [](vpc::VirtualPC&) {
         const uint16_t top = 2 * (80 * 7 + 20);
         // The fifth value is the number of rows: one for the top, eight for the sides, one for
         // the bottom, which therefore starts nine rows below the top.
         platform::storeRows(colour, top, {0x1FC9, 0x1FCD, 0x1FBB, 38, 1, 160});
         platform::storeRows(colour, top + 160, {0x1FBA, 0x1F20, 0x1FBA, 38, 8, 160});
         platform::storeRows(colour, top + 9 * 160, {0x1FC8, 0x1FCD, 0x1FBC, 38, 1, 160});
     }},
    {"the machine's setWord and setByte",
     [](vpc::VirtualPC& pc) {
         pc.setWord(colour, 2 * (80 * 24 + 79), 0x4F5A);
         pc.setByte(colour, 2 * (80 * 12 + 40), 'Q');
     }},
    {"the mouse driver drawing its pointer",
     [](vpc::VirtualPC& pc) {
         // The driver counts eight units to a cell, so the pointer is at column 33, row 9.
         pc.setMouse({0, 8 * 33, 8 * 9});
         platform::Registers r{};
         r.ax = 1;  // show the pointer
         platform::callInterrupt(bios::mouseService, r);
     }},
};

// The first value is an index into storeCases, the second whether the machine is observed.
class StorePaths : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(StorePaths, TheMirrorReadsEveryCellStoredInto) {
    const StoreCase& sc = storeCases[std::get<0>(GetParam())];
    const bool observed = std::get<1>(GetParam());
    SCOPED_TRACE(sc.name);
    vpc::VirtualPC pc;
    pc.setObserved(observed);
    ScreenMirror mirror;
    mirror.update(pc);
    EXPECT_EQ(mirror.changed(), nullptr);  // the first update reads everything
    // With nothing stored in between, the second update must find no spans. Without it the store
    // below would be hidden in the first full read.
    mirror.update(pc);
    ASSERT_NE(mirror.changed(), nullptr);
    EXPECT_TRUE(mirror.changed()->empty());

    sc.store(pc);
    mirror.update(pc);
    ASSERT_NE(mirror.changed(), nullptr);
    EXPECT_FALSE(mirror.changed()->empty());
    const ScreenSnapshot now = screen::takeSnapshot(pc);
    EXPECT_EQ(mirror.screen().cells, now.cells);
    // Shows that the store really changed the screen from its initial blanks; otherwise the
    // comparison above could pass with nothing stored.
    EXPECT_NE(now.cells, std::vector<uint16_t>(now.cells.size(), 0x0720));
    // A store reads again only the blocks it reached, never the whole screen.
    size_t read = 0;
    for (const screen::CellSpan& span : *mirror.changed()) {
        read += span.end - span.first;
    }
    EXPECT_LT(read, now.cells.size());
}

// Range leaves out its end, so each case runs once observed and once not, and a new entry in the
// table is picked up here by itself.
INSTANTIATE_TEST_SUITE_P(
    Stores, StorePaths,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(storeCases))),
                       ::testing::Bool()));

TEST(ScreenMirror, ReadsEverythingAfterANewGeometryPageOrMachine) {
    vpc::VirtualPC pc;
    ScreenMirror mirror;
    mirror.update(pc);
    mirror.update(pc);
    ASSERT_NE(mirror.changed(), nullptr);

    // A new width moves the cells: offset 80 was row 0, column 40 and is now row 1, column 0, so
    // nothing read before can be kept.
    pc.setWord(bios::dataSegment, bios::screenColumns, 40);
    mirror.update(pc);
    EXPECT_EQ(mirror.changed(), nullptr);
    EXPECT_EQ(mirror.screen().columns, 40);

    pc.setWord(bios::dataSegment, bios::pageOffset, 0x1000);
    mirror.update(pc);
    EXPECT_EQ(mirror.changed(), nullptr);
    EXPECT_EQ(mirror.screen().cells, screen::takeSnapshot(pc).cells);

    // A reset brings every cell back unseen by the stores: the mirror reads them again.
    pc.setWord(colour, 0x1000, 0x4F41);
    mirror.update(pc);
    pc.reset();
    // The same geometry and page are put back, so that they cannot be what tells the mirror of the
    // reset.
    pc.setWord(bios::dataSegment, bios::screenColumns, 40);
    pc.setWord(bios::dataSegment, bios::pageOffset, 0x1000);
    mirror.update(pc);
    EXPECT_EQ(mirror.screen().cells, screen::takeSnapshot(pc).cells);
}

struct Size {
    uint16_t rows;
    uint16_t columns;
};

class PresenterSizes : public ::testing::TestWithParam<Size> {};

// Words in changing colours across the whole screen, as a program's full redraw leaves it.
void fillWords(const Size& size, unsigned seed) {
    for (uint32_t i = 0; i < uint32_t{size.rows} * size.columns; ++i) {
        const unsigned word = (i + seed) / 7;
        const uint8_t attribute = static_cast<uint8_t>((word * 37 + seed) % 0x80);
        const uint8_t character = (i + seed) % 7 == 6 ? ' ' : static_cast<uint8_t>('a' + word % 26);
        platform::pokeWord(colour, static_cast<uint16_t>(2 * i),
                           platform::makeWord(attribute, character));
    }
}

void expectTerminalShows(const VtermTerminal& vt, vpc::VirtualPC& pc) {
    const ScreenSnapshot s = screen::takeSnapshot(pc);
    for (int r = 0; r < s.rows; ++r) {
        for (int c = 0; c < s.columns; ++c) {
            const testing::DecodedCell want = expectedCell(
                s.cell(static_cast<uint16_t>(r), static_cast<uint16_t>(c)), false, true);
            const testing::DecodedCell got = vt.cell(r, c);
            // An erased cell reads back as character 0 and counts as a blank. Its background must
            // still match, but its foreground cannot be seen and is not compared.
            ASSERT_TRUE((want.character == ' ' && (got.character == ' ' || got.character == 0)) ||
                        want.character == got.character)
                << "row " << r << " column " << c;
            ASSERT_EQ(want.background, got.background) << "row " << r << " column " << c;
            if (want.character != ' ') {
                ASSERT_EQ(want.foreground, got.foreground) << "row " << r << " column " << c;
            }
        }
    }
}

// Frames painted from the changed cells alone leave the terminal showing video memory, and are
// the bytes that a compare of the whole screen sends.
TEST_P(PresenterSizes, FramesFromTheChangedCellsShowVideoMemory) {
    const Size size = GetParam();
    vpc::Config config;
    config.rows = size.rows;
    config.columns = size.columns;
    vpc::VirtualPC pc(config);
    pc.setObserved(false);  // as a session runs
    terminal::TerminalCaps caps;
    ASSERT_EQ(terminal::loadCaps("xterm-256color", -1, caps), "");
    terminal::ScreenPainter painter(caps);
    // Each painter remembers what it last sent, so this one must be given every frame too for the
    // outputs to stay equal.
    terminal::ScreenPainter comparing(caps);
    ScreenMirror mirror;
    VtermTerminal vt(size.rows, size.columns);
    const auto frame = [&] {
        mirror.update(pc);
        const std::string out =
            painter.paint(mirror.screen(), mirror.changed(), size.rows, size.columns);
        EXPECT_EQ(out, comparing.paint(screen::takeSnapshot(pc), size.rows, size.columns));
        vt.feed(out);
        return out;
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"full paint",
         [&] {
             fillWords(size, 0);
         }},
        {"one cell",
         [&] {
             platform::pokeWord(colour, 2 * (size.columns + 3), 0x4E21);
         }},
        {"one cell at the end",
         [&] {
             // The last cell of the largest size, 60 rows of 200, is at offset 23998, still within
             // 16 bits.
             platform::pokeWord(colour, static_cast<uint16_t>(2 * (size.rows * size.columns - 1)),
                                0x1F7A);
         }},
        {"nothing",
         [] {
         }},
        {"the same cell stored again",
         [&] {
             // The store marks the cell although its value is the same; the painter must then find
             // no difference and send nothing.
             platform::pokeWord(colour, 2 * (size.columns + 3), 0x4E21);
         }},
        {"full change",
         [&] {
             fillWords(size, 3);
         }},
        {"a clear",
         [&] {
             platform::storeWords(colour, 0, 0x1720, size.rows * size.columns);
         }},
        {"a row of text over the clear",
         [&] {
             const uint8_t text[] = "Landlords and tenants";
             platform::storeText(colour, static_cast<uint16_t>(2 * size.columns * (size.rows / 2)),
                                 text, sizeof text - 1, 0x1E);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const std::string out = frame();
        expectTerminalShows(vt, pc);
        // These names must match the table above: renaming a step there would silently drop this
        // check.
        if (std::string(step.name) == "nothing" ||
            std::string(step.name) == "the same cell stored again") {
            EXPECT_EQ(out, "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PresenterSizes,
                         ::testing::Values(Size{25, 80}, Size{43, 132}, Size{60, 200}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.columns) + "x" +
                                    std::to_string(info.param.rows);
                         });

}  // namespace
}  // namespace pcscreen
