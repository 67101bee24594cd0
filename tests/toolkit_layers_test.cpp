// The layer stack: a popped layer puts back the cells and the cursor it found; after a redraw
// since its push it has the application's screen and the layers below it drawn again instead,
// since the cells it saved are of another screen.
#include <pcscreen/cursor_shape.h>
#include <pcscreen/layers.h>
#include <pcscreen/popups.h>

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

}  // namespace
}  // namespace pcscreen
