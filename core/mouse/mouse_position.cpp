/*
 * Keeps the last mouse position in mouseState as a text cell, computed by whole-number division.
 */
#include "core/mouse/mouse_position.h"

#include "core/mouse/mouse_state.h"
#include "core/video/video_state.h"

namespace pcscreen {

namespace {

constexpr uint16_t cellHeight = 8;

}  // namespace

// The video state must be set up first, as mouseCellWidth is a divisor; y 100 gives row 12.
void recordPosition(uint16_t x, uint16_t y) {
    mouseState.lastRow = static_cast<int16_t>(y / cellHeight);
    mouseState.lastCol = static_cast<int16_t>(x / static_cast<uint16_t>(videoState.mouseCellWidth));
}

void clearPosition() {
    mouseState.lastRow = -1;
    mouseState.lastCol = -1;
}

int16_t mouseRow() {
    return mouseState.lastRow;
}

int16_t mouseCol() {
    return mouseState.lastCol;
}

}  // namespace pcscreen
