// What the display shows at one moment: the active page of text video memory, the geometry and
// the hardware cursor, read from the virtual PC without going through its observer.
#pragma once

#include <stdint.h>

#include <vector>

#include "host/screen/text_window.h"

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::screen {

struct ScreenSnapshot {
    uint16_t rows = 0;
    uint16_t columns = 0;
    std::vector<uint16_t> cells;  // row by row; low byte the character, high byte the attribute
    bool monochrome = false;      // video memory at B000h: attributes as an MDA shows them
    bool cursorShown = false;     // false when INT 10h parked the cursor off the screen or its
                                  // shape (BIOS data 0040:0060) hides it
    uint16_t cursorRow = 0;
    uint16_t cursorCol = 0;
    // The scan lines the cursor's shape covers, on a cell of 16: 14-15 is the underline.
    uint8_t cursorTop = 14;
    uint8_t cursorBottom = 15;

    uint16_t cell(uint16_t row, uint16_t column) const { return cells[row * columns + column]; }
};

// Cells of one row, first to end, that may have changed.
struct CellSpan {
    uint16_t row = 0;
    uint16_t first = 0;
    uint16_t end = 0;

    bool operator==(const CellSpan&) const = default;
};

// The geometry is the BIOS's (columns word, rows byte + 1), cut to what text video memory
// holds (text_window.h); the page the active one.
ScreenSnapshot takeSnapshot(const vpc::VirtualPC& pc);

// The cursor's lines on a cell of 16 for a BIOS shape word and the character height of the
// BIOS data; false when the shape hides the cursor. Shapes within the first 8 lines on a taller
// cell are scaled, as VGA BIOSes scale CGA shapes.
bool cursorLines(uint16_t shape, uint16_t characterHeight, uint8_t& top, uint8_t& bottom);

// The screen's size as the BIOS data describe it, before any cut.
ScreenSize biosScreenSize(const vpc::VirtualPC& pc);

}  // namespace pcscreen::screen
