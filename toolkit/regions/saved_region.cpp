// Saving and putting back rectangles of cells (put back a row at a time), and reading one cell.
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/regions.h"
#include "toolkit/regions/screen_cells.h"

namespace pcscreen {

// Cuts the rectangle exactly as saveRegion and restoreRegion do, so a buffer with this many cells
// passes the size check in both.
uint16_t regionCells(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    return toolkit::cellsOf(toolkit::cutToScreen(top, left, bottom, right));
}

uint16_t saveRegion(int16_t top, int16_t left, int16_t bottom, int16_t right, ScreenCell* buffer,
                    uint16_t bufferCells) {
    const ScreenRect r = toolkit::cutToScreen(top, left, bottom, right);
    const uint16_t cells = toolkit::cellsOf(r);
    // Refuses before any cell is touched, so 0 means nothing was copied. Spare cells in a larger
    // buffer are left alone.
    if (buffer == nullptr || bufferCells < cells) {
        return 0;
    }
    // Declared after the early return, so a refused call never touches the pointer; the object
    // lives until the function returns.
    const MousePointerHidden hidden;
    for (int16_t row = r.top; row <= r.bottom; ++row) {
        for (int16_t column = r.left; column <= r.right; ++column) {
            *buffer++ = toolkit::peekScreenCell(row, column);
        }
    }
    return cells;
}

uint16_t restoreRegion(int16_t top, int16_t left, int16_t bottom, int16_t right,
                       const ScreenCell* buffer, uint16_t bufferCells) {
    const ScreenRect r = toolkit::cutToScreen(top, left, bottom, right);
    const uint16_t cells = toolkit::cellsOf(r);
    if (buffer == nullptr || bufferCells < cells) {
        return 0;
    }
    const MousePointerHidden hidden;
    // Rows lie in the buffer with no gaps, so this is also the step from one row to the next:
    // columns 10 to 14 give 5. Restoring needs the same rectangle as the save, or rows shift.
    const auto width = static_cast<uint16_t>(r.right - r.left + 1);
    for (int16_t row = r.top; row <= r.bottom; ++row, buffer += width) {
        toolkit::pokeScreenRow(row, r.left, buffer, width);
    }
    return cells;
}

// A position off the screen gives 0 here; it is not pulled to the edge as a rectangle is.
ScreenCell readCell(int16_t row, int16_t column) {
    const ScreenGeometry g = screenGeometry();
    if (row < 0 || row > g.maxRow || column < 0 || column > g.maxCol) {
        return 0;
    }
    const MousePointerHidden hidden;
    return toolkit::peekScreenCell(row, column);
}

}  // namespace pcscreen
