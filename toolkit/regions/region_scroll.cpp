// Scrolling a rectangle's rows, as the video BIOS's scroll functions do, through the writers.
#include "core/video/screen_position.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/regions.h"
#include "toolkit/regions/screen_cells.h"

namespace pcscreen {

namespace {

constexpr uint8_t space = 0x20;

void copyRow(const ScreenRect& r, int16_t from, int16_t to) {
    for (int16_t column = r.left; column <= r.right; ++column) {
        toolkit::pokeScreenCell(to, column, toolkit::peekScreenCell(from, column));
    }
}

void clearRow(const ScreenRect& r, int16_t row, uint16_t blank) {
    for (int16_t column = r.left; column <= r.right; ++column) {
        toolkit::pokeScreenCell(row, column, blank);
    }
}

// up: rows move toward the top. Rows are copied in the order that reads each before it is
// overwritten.
void scroll(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t rows,
            int16_t attribute, bool up) {
    const ScreenRect r = toolkit::cutToScreen(top, left, bottom, right);
    const uint16_t height = static_cast<uint16_t>(r.bottom - r.top + 1);
    const uint16_t shift = rows == 0 || rows > height ? height : rows;
    const uint16_t blank = static_cast<uint16_t>(attributeOrStandard(attribute) << 8 | space);
    const MousePointerHidden hidden;
    const int16_t kept = static_cast<int16_t>(height - shift);
    for (int16_t i = 0; i < kept; ++i) {
        if (up) {
            copyRow(r, static_cast<int16_t>(r.top + i + shift), static_cast<int16_t>(r.top + i));
        } else {
            copyRow(r, static_cast<int16_t>(r.bottom - i - shift),
                    static_cast<int16_t>(r.bottom - i));
        }
    }
    for (int16_t i = kept; i < static_cast<int16_t>(height); ++i) {
        clearRow(r, up ? static_cast<int16_t>(r.top + i) : static_cast<int16_t>(r.bottom - i),
                 blank);
    }
}

}  // namespace

void scrollRegionUp(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t rows,
                    int16_t attribute) {
    scroll(top, left, bottom, right, rows, attribute, true);
}

void scrollRegionDown(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t rows,
                      int16_t attribute) {
    scroll(top, left, bottom, right, rows, attribute, false);
}

}  // namespace pcscreen
