#include "core/boxes/shadow.h"

#include "core/boxes/screen_rect.h"
#include "core/boxes/shadow_geometry.h"
#include "core/boxes/shadow_settings.h"
#include "core/boxes/shadow_writers.h"
#include "core/video/screen_position.h"
#include "core/video/video_state.h"

namespace pcscreen {

namespace {

constexpr uint8_t blank = 0x20;

// The cell of a strip: above FFh, the attribute with horizontal character 0 blanks both kinds.
Cell stripCell(StripKind kind) {
    const ShadowSettings& s = shadowSettings;
    uint8_t character = kind == StripKind::vertical ? s.verticalChar : s.horizontalChar;
    if (s.shadowAttribute > 0xFF && s.horizontalChar == 0) {
        character = blank;
    }
    return makeCell(character, static_cast<uint8_t>(s.shadowAttribute));
}

// Cells a diagonal row loses at the end that the columns cover.
int trimmedCells() {
    return shadowSettings.doubleWidth != 0 ? 2 : 1;
}

// A strip cut to the screen: straight stores on a screen that takes them, else tested.
void writeStrip(bool straight, uint16_t count, Cell cell, uint16_t offset, uint16_t step) {
    if (straight) {
        storeShadowStrip(count, cell, offset, step);
    } else {
        writeTestedStrip(count, cell, offset, step);
    }
}

// Every strip is cut to the screen here: a strip outside it is dropped and a column that would
// run past the first or last row is shortened, so no cell off the screen is written. The cut
// strip always starts on a screen row, so its offset comes straight from the row table. The
// clamped rectangle lies on the screen (or, when BIOS data gives a negative last row or column,
// at 0 or that last), so a strip moved off it can only leave the screen past the edge it moves
// towards: only that edge is tested.
void drawStrip(const ShadowStrip& strip, const ScreenRect& r, bool straight) {
    const int maxRow = videoState.maxRow;
    int row;
    int column;
    int count;
    uint16_t step;
    if (strip.kind == StripKind::vertical) {
        // Both columns of a double shadow as one strip two cells wide, cut to the screen's
        // columns: it keeps the inner column where only the outer one falls off.
        int cells = strip.widens && shadowSettings.doubleWidth != 0 ? 2 : 1;
        if (strip.columnShift < 0) {
            column = r.left - cells;
            if (column < 0) {
                cells += column;
                column = 0;
            }
        } else {
            column = r.right + 1;
            const int past = column + cells - 1 - videoState.maxCol;
            if (past > 0) {
                cells -= past;
            }
        }
        if (cells <= 0) {
            return;
        }
        row = r.top + strip.rowShift;
        int last = r.bottom + strip.rowShift;
        if (row < 0) {
            row = 0;
        }
        if (last > maxRow) {
            last = maxRow;
        }
        count = last - row + 1;
        step = videoState.rowBytes;
        if (cells == 2 && count > 0) {
            // Both columns of a double shadow, one after the other in the geometry's order.
            const Cell cell = stripCell(StripKind::vertical);
            const uint16_t left = offsetOnScreen(row, column);
            const uint16_t right = static_cast<uint16_t>(left + 2);
            const uint16_t rows = static_cast<uint16_t>(count);
            writeStrip(straight, rows, cell, strip.rightColumnFirst ? right : left, step);
            writeStrip(straight, rows, cell, strip.rightColumnFirst ? left : right, step);
            return;
        }
    } else {
        if (strip.rowShift < 0) {
            if (r.top <= 0) {
                return;
            }
            row = r.top - 1;
        } else {
            if (r.bottom >= maxRow) {
                return;
            }
            row = r.bottom + 1;
        }
        int first = r.left;
        int last = r.right;
        if (strip.trim != StripTrim::none) {
            if (strip.trim == StripTrim::leftEnd) {
                first += trimmedCells();
            } else {
                last -= trimmedCells();
            }
        }
        column = strip.rightToLeft ? last : first;
        count = last - first + 1;
        step = strip.rightToLeft ? static_cast<uint16_t>(-2) : uint16_t{2};
    }
    if (count <= 0) {
        return;
    }
    const Cell cell = stripCell(strip.kind);
    const uint16_t offset = offsetOnScreen(row, column);
    writeStrip(straight, static_cast<uint16_t>(count), cell, offset, step);
}

}  // namespace

void drawShadow(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    const ShadowSettings& s = shadowSettings;
    if (s.shadowEnabled != 1) {
        return;
    }
    ensureVideoState();
    const uint16_t position = s.shadowPosition;
    if (position == 0 || position > lastShadowPosition) {
        return;
    }
    const ShadowGeometry& geometry = shadowGeometry[position - 1];
    const ScreenRect r = clampToScreen(top, left, bottom, right);
    const bool straight = screenTakesStraightStrips();
    for (uint8_t i = 0; i < geometry.stripCount; ++i) {
        drawStrip(geometry.strips[i], r, straight);
    }
}

}  // namespace pcscreen
