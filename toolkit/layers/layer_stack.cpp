/*
 * Keeps the program's one stack of layers, a list linked from top downwards through below. The
 * Layer objects belong to the callers and must stay alive while pushed. A push saves the cells and
 * cursor underneath, then draws; a pop puts the saved cells back when they are still valid, and
 * otherwise repaints the screen and the remaining layers from the bottom up.
 */
#include "core/video/video_state.h"
#include "include/pcscreen/cursor_shape.h"
#include "include/pcscreen/layers.h"
#include "include/pcscreen/pcscreen.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "toolkit/layers/layers_stopped.h"

namespace pcscreen {

namespace {

Layer* top = nullptr;
void (*screenDraw)(void* context) = nullptr;
void* screenContext = nullptr;
// Counts redraws, so that a layer knows whether the cells it saved are still of this screen.
uint16_t redraws = 0;
// Set by a stop: the program is ending and its layers stay shown as they come off.
bool held = false;

void readCursor(Layer& l) {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::readCursorPosition, 0);
    r.bx = platform::makeWord(static_cast<uint8_t>(videoState.activePage), 0);
    platform::callInterrupt(bios::videoService, r);
    l.cursorShapeWord = r.cx;
    l.cursorPosition = r.dx;
}

void putCursorBack(const Layer& l) {
    platform::Registers shape;
    shape.ax = platform::makeWord(bios::int10::setCursorShape, 0);
    shape.cx = l.cursorShapeWord;
    platform::callInterrupt(bios::videoService, shape);
    // The row is in the high byte and the column in the low: 0x0A14 is row 10, column 20.
    setCursor(static_cast<int16_t>(l.cursorPosition >> 8),
              static_cast<int16_t>(l.cursorPosition & 0xFF));
}

void drawScreen() {
    if (screenDraw != nullptr) {
        screenDraw(screenContext);
    } else {
        fillScreen(-2, " ");
    }
}

// The layer and those below it, bottom first.
void drawFrom(Layer* l) {
    if (l == nullptr) {
        return;
    }
    drawFrom(l->below);
    if (l->draw != nullptr) {
        l->draw(l->context);
    }
}

}  // namespace

namespace toolkit {

void holdLayersShown() {
    // Set only when a layer is there to clear it again; on an empty stack it would stay set and
    // spoil the next layer's pop.
    held = top != nullptr;
}

}  // namespace toolkit

void setScreenDraw(void (*draw)(void* context), void* context) {
    screenDraw = draw;
    screenContext = context;
}

int16_t pushLayer(Layer& l) {
    // Nothing is changed until the save succeeds. Pushing a layer twice would link it to itself.
    if (l.pushed || (l.buffer != nullptr &&
                     saveRegion(l.top, l.left, l.bottom, l.right, l.buffer, l.bufferCells) == 0)) {
        return 0;
    }
    l.redrawsAtPush = redraws;
    // Read before the cursor is hidden below, or the pop would bring back a hidden one.
    readCursor(l);
    l.below = top;
    l.pushed = true;
    top = &l;
    setCursorShape(CursorShape::hidden);
    if (l.draw != nullptr) {
        l.draw(l.context);
    }
    return 1;
}

void popLayer(Layer& l) {
    if (!l.pushed) {
        return;
    }
    Layer** link = &top;
    // Layers may come off in any order. The pushed flag means l is in the list, so the walk needs
    // no check for its end.
    while (*link != &l) {
        link = &(*link)->below;
    }
    const bool wasTop = top == &l;
    *link = l.below;
    l.below = nullptr;
    l.pushed = false;
    if (held) {
        held = top != nullptr;
        return;
    }
    putCursorBack(l);
    // Saved cells are stale after a redraw, and a layer under others cannot restore its cells
    // without painting over them.
    if (wasTop && l.redrawsAtPush == redraws && l.buffer != nullptr) {
        restoreRegion(l.top, l.left, l.bottom, l.right, l.buffer, l.bufferCells);
        return;
    }
    drawScreen();
    drawFrom(top);
}

void redrawLayers() {
    ++redraws;
    drawScreen();
    drawFrom(top);
}

Layer* topLayer() {
    return top;
}

void resetLayers() {
    while (top != nullptr) {
        Layer* l = top;
        top = l->below;
        l->below = nullptr;
        // Lets a later popLayer on this layer return at once.
        l->pushed = false;
    }
    held = false;
    screenDraw = nullptr;
    screenContext = nullptr;
}

}  // namespace pcscreen
