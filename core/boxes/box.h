// The box engine: a frame of corners and edges from boxSettings' frame string, an optional fill
// and title, and last the shadow while shadows are on.
#pragma once

#include <stdint.h>

#include "core/boxes/box_cells.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// A box's title: its characters, where it goes (as setBoxTitle takes it) and its attribute.
struct BoxTitle {
    const uint8_t* text;
    uint16_t length;
    int16_t placement;
    uint8_t attribute;
};

// The inner cells of a border row: the title, cut to width and centred for placements 1 and
// -1, padded with the edge character in the box attribute.
void drawTitleBorder(CellCursor& at, const BoxTitle& title, uint16_t width, uint8_t edge,
                     uint8_t attribute);

}  // namespace pcscreen
