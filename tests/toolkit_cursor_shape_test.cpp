// The cursor's shape: set through the video BIOS, kept in its data area, and shown from there by
// the terminal presenter (its style and visibility) and the screenshots (its scan lines).
#include <gtest/gtest.h>

#include <pcscreen/cursor_shape.h>
#include <pcscreen/pcscreen.h>

#include <string>

#include "host/png/screen_font.h"
#include "host/png/screen_image.h"
#include "host/screen/screen_snapshot.h"
#include "host/terminal/terminal_presenter.h"
#include "host/terminal/terminal_session.h"
#include "tests/terminal_pty.h"
#include "tests/toolkit_fixture.h"

namespace pcscreen {
namespace {

// Checks that one word in the BIOS data area decides how the cursor looks everywhere. The tests
// write that word through setCursorShape or directly, then read it back through cursorShape, the
// video interrupt, a screen snapshot, a drawn image or the bytes of a terminal frame. The
// machine's memory is the only link between the writing and reading sides, so each check sets its
// shape before it takes a snapshot or presents a frame.
class CursorShapes : public testing_support::ToolkitTest {
protected:
    uint16_t shapeWord() { return pc().wordAt(bios::dataSegment, bios::cursorShape); }
};

TEST_F(CursorShapes, EachShapeInTheBiosDataForTheAdaptersLines) {
    struct Case {
        vpc::Adapter adapter;
        uint16_t hidden, underline, half, block;
    };
    // VGA and CGA count eight lines here, MDA and EGA fourteen: half is 4 to 7 (0x0407) or 7 to 13
    // (0x070D). Hidden sets bit 5 of the high byte, hence 0x20.
    for (const Case& c : {Case{vpc::Adapter::vga, 0x2007, 0x0607, 0x0407, 0x0007},
                          Case{vpc::Adapter::cga, 0x2007, 0x0607, 0x0407, 0x0007},
                          Case{vpc::Adapter::mda, 0x200D, 0x0C0D, 0x070D, 0x000D},
                          Case{vpc::Adapter::ega, 0x200D, 0x0C0D, 0x070D, 0x000D}}) {
        vpc::Config config;
        config.adapter = c.adapter;
        start(config);
        const char* name = vpc::adapterName(c.adapter);
        EXPECT_EQ(cursorShape(), CursorShape::underline) << name << ": as a mode set leaves it";
        // Underline comes last because a started machine already has it; after half, setting it
        // must really change the word.
        const std::pair<CursorShape, uint16_t> shapes[] = {{CursorShape::hidden, c.hidden},
                                                           {CursorShape::block, c.block},
                                                           {CursorShape::half, c.half},
                                                           {CursorShape::underline, c.underline}};
        for (const auto& [shape, word] : shapes) {
            setCursorShape(shape);
            EXPECT_EQ(shapeWord(), word) << name;
            EXPECT_EQ(cursorShape(), shape) << name;
            platform::Registers r;
            r.ax = platform::makeWord(bios::int10::readCursorPosition, 0);
            platform::callInterrupt(bios::videoService, r);
            EXPECT_EQ(r.cx, word) << name << ": AH=03h reads the shape back";
        }
    }
}

TEST_F(CursorShapes, ShapesOtherProgramsSetReadAsTheNearest) {
    struct Case {
        uint16_t word;
        CursorShape shape;
    };
    // These words match no shape exactly. 0x0706 is hidden because its first line, 7, lies past
    // its last, 6; 0x3F00 also has the hiding bit set.
    for (const Case& c :
         {Case{0x0B0C, CursorShape::underline}, Case{0x0E0F, CursorShape::underline},
          Case{0x0107, CursorShape::block}, Case{0x0507, CursorShape::half},
          Case{0x0706, CursorShape::hidden}, Case{0x3F00, CursorShape::hidden}}) {
        pc().setWord(bios::dataSegment, bios::cursorShape, c.word);
        EXPECT_EQ(cursorShape(), c.shape) << std::hex << c.word;
    }
}

TEST_F(CursorShapes, TheSnapshotGivesTheLinesOfACellOfSixteen) {
    setCursor(3, 4);
    // Eight-line shapes are stretched to sixteen: underline 6 to 7 becomes 6*2 = 12 to 7*2+1 = 15.
    const std::pair<CursorShape, std::pair<int, int>> shapes[] = {
        {CursorShape::underline, {12, 15}},
        {CursorShape::half, {8, 15}},
        {CursorShape::block, {0, 15}}};
    for (const auto& [shape, lines] : shapes) {
        setCursorShape(shape);
        const screen::ScreenSnapshot shot = screen::takeSnapshot(pc());
        EXPECT_TRUE(shot.cursorShown);
        EXPECT_EQ(shot.cursorTop, lines.first);
        EXPECT_EQ(shot.cursorBottom, lines.second);
    }
    setCursorShape(CursorShape::hidden);
    EXPECT_FALSE(screen::takeSnapshot(pc()).cursorShown);
}

TEST_F(CursorShapes, TheScreenshotDrawsTheCursorInItsLines) {
    png::ScreenFont font;
    ASSERT_EQ(png::loadScreenFont(png::defaultFontPath, font), "");
    // A blank in yellow on blue has no glyph pixels, so yellow in this cell can come only from the
    // cursor.
    writeText(2, 5, " ", 0x1E);
    setCursor(2, 5);
    const png::Rgb yellow = png::vgaPalette[0x0E];
    const png::Rgb blue = png::vgaPalette[0x01];
    const auto column = [&](CursorShape shape) {
        setCursorShape(shape);
        const png::Image image = png::drawScreen(screen::takeSnapshot(pc()), font);
        std::string lines;
        for (int line = 0; line < font.height; ++line) {
            // Samples one pixel column, the fourth of the cell at row 2, column 5, from top to
            // bottom.
            const png::Rgb p = image.at(5 * png::cellWidth + 3, 2 * font.height + line);
            // A third colour becomes '?', which fails the comparison.
            lines += p == yellow ? '#' : p == blue ? '.' : '?';
        }
        return lines;
    };
    EXPECT_EQ(column(CursorShape::underline), "............####");
    EXPECT_EQ(column(CursorShape::half), "........########");
    EXPECT_EQ(column(CursorShape::block), "################");
    EXPECT_EQ(column(CursorShape::hidden), "................");
}

// What the presenter sends a terminal on a pseudo-terminal, frame by frame.
TEST_F(CursorShapes, ThePresenterShowsTheShapeInItsFrames) {
    testing_support::TerminalPty pty("xterm-256color");
    ASSERT_EQ(pty.error(), "");
    terminal::TerminalPresenter presenter(pc(), pty.session());
    std::string sent;
    presenter.setFrameTap([&](const std::string& bytes) { sent += bytes; });
    const auto frameAfter = [&](CursorShape shape) {
        setCursorShape(shape);
        // Clearing before present leaves only this frame's bytes in sent; draining afterwards
        // keeps unread output from filling the pseudo-terminal.
        sent.clear();
        presenter.present(true);
        pty.drain();
        return sent;
    };
    // The frames from here on depend on their order, since a style is sent only when it differs
    // from the one the terminal already has.
    const std::string first = frameAfter(CursorShape::underline);
    EXPECT_EQ(first.find(" q"), std::string::npos) << "the terminal's own style is kept";
    EXPECT_NE(frameAfter(CursorShape::block).find("\x1B[1 q"), std::string::npos);
    EXPECT_EQ(frameAfter(CursorShape::half).find(" q"), std::string::npos) << "a block already";
    // Comparing the whole frame shows that a change of shape alone sends nothing but the style
    // sequence.
    EXPECT_EQ(frameAfter(CursorShape::underline), "\x1B[3 q");
    EXPECT_NE(frameAfter(CursorShape::hidden).find("\x1B[?25l"), std::string::npos);
    // After hidden, the cursor must be shown again and also get the block style, as the last style
    // sent was underline.
    EXPECT_NE(frameAfter(CursorShape::block).find("\x1B[?25h\x1B[1 q"), std::string::npos);
    sent.clear();
    presenter.resetCursorStyle();
    EXPECT_EQ(sent, "\x1B[0 q");
}

}  // namespace
}  // namespace pcscreen
