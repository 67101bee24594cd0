// The stack of layers over the application's screen: popups and dialogs, each saving the cells it
// covers when it is pushed and putting them back when it is popped. On a resize the cells saved
// are of another screen: the application's screen and every layer are laid out again and drawn
// bottom to top, and a layer popped after that has the screen and the layers below it drawn
// again instead of its cells put back. No heap: the layers are the callers' structs, linked into
// the stack while they are on it, and each gives the room for its cells. Freestanding, as
// <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/regions.h"

namespace pcscreen {

struct Layer {
    // Lays the layer out for today's screen (top, left, bottom and right included) and draws it.
    void (*draw)(void* context) = nullptr;
    void* context = nullptr;
    // Room for regionCells of the rectangle it covers; null: nothing is saved, and popping the
    // layer draws the screen and the layers below it again (a program short of memory).
    ScreenCell* buffer = nullptr;
    uint16_t bufferCells = 0;
    // What it covers, its shadow included. pushLayer saves this rectangle and popLayer puts it
    // back: lay the layer out before the push; a draw that lays it out again after a redraw may
    // change it.
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;

    // The stack's own: the layer below, the redraw count at the push, and the cursor it found.
    Layer* below = nullptr;
    bool pushed = false;
    uint16_t redrawsAtPush = 0;
    uint16_t cursorShapeWord = 0;
    uint16_t cursorPosition = 0;
};

// The application's screen, which a redraw draws first; null: none (the screen is cleared).
void setScreenDraw(void (*draw)(void* context), void* context);

// Saves what the layer covers and the cursor, hides the cursor and draws the layer on top of the
// stack; 1, or 0 (nothing saved or drawn) when its room is short or it is pushed already.
int16_t pushLayer(Layer& layer);

// Takes the layer off the stack: puts back the cells it covered and the cursor it found, or,
// after a redraw since it was pushed, draws the screen and the layers below it again. A layer
// not on the stack is left as it is. Once run has returned on a stop, the program is ending:
// until the stack is empty, a layer popped leaves the screen as it is, so that the program ends
// showing what was open (a key script's dump shows the dialog it ran out in).
void popLayer(Layer& layer);

// The application's screen, then every layer bottom to top, each laid out anew.
void redrawLayers();

// The top layer, or null when the stack is empty.
Layer* topLayer();

// Empties the stack without putting anything back, and forgets the screen's draw: for a program
// that starts its screens anew (and for tests, between two machines).
void resetLayers();

}  // namespace pcscreen
