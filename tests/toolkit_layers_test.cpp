// The layer stack: a popped layer puts back the cells and the cursor it found; after a redraw
// since its push it has the application's screen and the layers below it drawn again instead,
// since the cells it saved are of another screen.
#include <pcscreen/cursor_shape.h>
#include <pcscreen/layers.h>
#include <pcscreen/popups.h>
#include <pcscreen/run.h>
#include <pcscreen/session.h>

#include <string>

#include "tests/toolkit_fixture.h"

namespace pcscreen {
namespace {

class Layers : public testing_support::ToolkitTest {
protected:
    static void drawScreen(void* context) { fillScreen(0x17, static_cast<const char*>(context)); }
    ScreenCell cells[2][2000];
};

TEST_F(Layers, ClosedPopupPutsBackTheCellsAndTheCursor) {
    fillScreen(0x17, "\xB0");
    setCursor(7, 9);
    setCursorShape(CursorShape::block);
    const std::string before = hexDump();
    Popup p;
    p.top = 5;
    p.left = 5;
    p.bottom = 10;
    p.right = 30;
    p.title = "Title";
    p.buffer = cells[0];
    p.bufferCells = 2000;
    ASSERT_EQ(openPopup(p), 1);
    EXPECT_EQ(cursorShape(), CursorShape::hidden);
    EXPECT_NE(hexDump(), before);
    closePopup(p);
    EXPECT_EQ(hexDump(), before);
    EXPECT_EQ(cursorShape(), CursorShape::block);
    EXPECT_EQ(pc().cursorRow(0), 7);
    EXPECT_EQ(pc().cursorCol(0), 9);
    EXPECT_FALSE(popupOpen(p));
}

TEST_F(Layers, ALayerWithoutRoomHasTheScreenBelowDrawnAgainAsItIsPopped) {
    char screen[] = "a";
    setScreenDraw(drawScreen, screen);
    drawScreen(screen);
    Layer bare;
    bare.draw = [](void*) {
        writeText(3, 3, "over", 0x70);
    };
    bare.top = 3;
    bare.left = 3;
    bare.bottom = 3;
    bare.right = 6;
    ASSERT_EQ(pushLayer(bare), 1);
    EXPECT_EQ(textRows(3, 1)[0].substr(0, 8), "aaaovera");
    screen[0] = 'b';  // what the screen's draw draws now: nothing was saved to put back
    popLayer(bare);
    EXPECT_EQ(textRows(3, 1)[0].substr(0, 8), "bbbbbbbb");
    EXPECT_EQ(topLayer(), nullptr);
}

TEST_F(Layers, PoppedAfterARedrawDrawsTheScreenAndTheLayersBelow) {
    char screen[] = "a";
    setScreenDraw(drawScreen, screen);
    drawScreen(screen);
    Popup lower;
    lower.top = 2;
    lower.left = 2;
    lower.bottom = 6;
    lower.right = 20;
    lower.buffer = cells[0];
    lower.bufferCells = 2000;
    Popup upper = lower;
    upper.top = 4;
    upper.left = 10;
    upper.bottom = 12;
    upper.right = 40;
    upper.buffer = cells[1];
    ASSERT_EQ(openPopup(lower), 1);
    ASSERT_EQ(openPopup(upper), 1);
    EXPECT_EQ(topLayer(), &upper.layer);
    // The screen changes under the layers, as after a resize, and is drawn anew.
    screen[0] = 'b';
    redrawLayers();
    closePopup(upper);
    const std::string afterUpper = hexDump();
    closePopup(lower);
    const std::string afterLower = hexDump();
    EXPECT_EQ(topLayer(), nullptr);

    resetLayers();
    drawScreen(screen);
    const std::string bare = hexDump();
    ASSERT_EQ(openPopup(lower), 1);
    EXPECT_EQ(afterUpper, hexDump());
    EXPECT_EQ(afterLower, bare);
}

// Once a run hands a stop back the program is ending: the layers popped on the way out leave the
// screen showing what was open (as a key script's dump is to show it), and once the stack is
// empty a layer puts its cells back again.
TEST_F(Layers, LayersPoppedAfterAStopStayShown) {
    fillScreen(0x17, "\xB0");
    const std::string bare = hexDump();
    Popup lower;
    lower.top = 2;
    lower.left = 2;
    lower.bottom = 6;
    lower.right = 20;
    lower.buffer = cells[0];
    lower.bufferCells = 2000;
    Popup upper = lower;
    upper.top = 4;
    upper.left = 10;
    upper.buffer = cells[1];
    ASSERT_EQ(openPopup(lower), 1);
    ASSERT_EQ(openPopup(upper), 1);
    const std::string open = hexDump();
    const InputSource stops{[](void*) {
                                Event e;
                                e.kind = EventKind::stop;
                                return e;
                            },
                            nullptr};
    EXPECT_EQ(messageBox("Stopped here", "Note", 0x70, cells[1] + 1000, 1000, stops), -1);
    const std::string withMessage = hexDump();
    EXPECT_NE(withMessage, open);
    closePopup(upper);
    closePopup(lower);
    EXPECT_EQ(hexDump(), withMessage);
    EXPECT_EQ(topLayer(), nullptr);

    fillScreen(0x17, "\xB0");
    ASSERT_EQ(openPopup(lower), 1);
    closePopup(lower);
    EXPECT_EQ(hexDump(), bare);
}

}  // namespace
}  // namespace pcscreen

namespace pcscreen {
namespace {

// A program with a screen laid out for its size and a popup over it: a resize while the popup
// is open gives the screen that the same keys give at the new size from the start, and closing
// the popup after it leaves the screen as the new size has it.
struct PopupProgram {
    ScreenCell cells[16384];
    Popup popup;
    int closed = 0;

    static void drawScreen(void*) {
        const ScreenGeometry g = screenGeometry();
        fillScreen(0x17, "\xB0");
        writeText(g.maxRow, 0, "status line at the foot", 0x70);
        writeText(g.maxRow / 2, static_cast<int16_t>(g.maxCol - 10), "right", 0x1F);
    }
    static void drawInside(void* context) {
        const Popup& p = *static_cast<const Popup*>(context);
        writeText(static_cast<int16_t>(p.top + 1), static_cast<int16_t>(p.left + 2), "inside",
                  0x4F);
    }
    // Keys: o opens the popup, c closes it, q leaves.
    static StepResult step(void* state, const Event& e) {
        PopupProgram& program = *static_cast<PopupProgram*>(state);
        if (e.kind != EventKind::key) {
            return {StepOutcome::ignored};
        }
        if (e.key == 'o') {
            openPopup(program.popup);
        } else if (e.key == 'c') {
            closePopup(program.popup);
        } else if (e.key == 'q') {
            return {StepOutcome::finished, e.key};
        }
        return {StepOutcome::taken};
    }
};

std::string screenAfter(const std::string& keys, int columns, int rows) {
    resetLayers();
    resetStaticRecords();
    SessionOptions options;
    options.keys = keys;
    options.columns = columns;
    options.rows = rows;
    std::string error;
    const auto session = Session::headless(options, error);
    EXPECT_TRUE(session) << error;
    if (!session) {
        return {};
    }
    static PopupProgram program;
    program.popup = Popup{};
    program.popup.top = 3;
    program.popup.left = 6;
    program.popup.bottom = 9;
    program.popup.right = 40;
    program.popup.title = "Popup";
    program.popup.attribute = 0x4E;
    program.popup.buffer = program.cells;
    program.popup.bufferCells = 16384;
    program.popup.drawInside = PopupProgram::drawInside;
    program.popup.context = &program.popup;
    setScreenDraw(PopupProgram::drawScreen, nullptr);
    PopupProgram::drawScreen(nullptr);
    Tool tool;
    tool.state = &program;
    tool.step = PopupProgram::step;
    StandardInput input;
    run(tool, standardInput(input));
    const std::string dump = session->hexDump();
    resetLayers();
    resetStaticRecords();
    return dump;
}

TEST(LayersResize, APopupOpenThroughAResizeIsAsTheNewSizeFromTheStart) {
    struct Case {
        const char* keys;
        const char* fresh;
        int columns;
        int rows;
    };
    const Case cases[] = {
        {"o,Resize:100x30,q", "o,q", 100, 30},     {"o,Resize:60x20,q", "o,q", 60, 20},
        {"o,Resize:100x25,q", "o,q", 100, 25},     {"o,Resize:80x30,c,q", "o,c,q", 80, 30},
        {"o,Resize:100x30,c,o,q", "o,q", 100, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(screenAfter(c.keys, 80, 25), screenAfter(c.fresh, c.columns, c.rows));
    }
}

}  // namespace
}  // namespace pcscreen
