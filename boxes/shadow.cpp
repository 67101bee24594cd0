/*
 * Draws the drop shadow of a rectangle as up to three strips of cells. drawShadow checks the
 * settings, clamps the rectangle, builds one cell for rows and one for columns, and passes each
 * strip of the chosen position to drawStrip, which turns it into a start offset, a count and a
 * byte step for a writer. ensureVideoState has to run before that, because the strips are cut to
 * the limits held in videoState.
 */
#include "boxes/shadow.h"

#include "boxes/screen_rect.h"
#include "boxes/shadow_geometry.h"
#include "boxes/shadow_settings.h"
#include "boxes/shadow_writers.h"
#include "video/video_state.h"

namespace pcscreen {

namespace {

constexpr uint8_t blank = 0x20;

struct ShadowCells {
    Cell horizontal;
    Cell vertical;
};

ShadowCells buildCells(const ShadowSettings& s) {
    const uint8_t attribute = static_cast<uint8_t>(s.shadowAttribute);
    // An attribute above FFh with no horizontal character gives blanks for both cells, in the
    // attribute's low byte: 0107h becomes a space in 07h.
    if (s.shadowAttribute > 0xFF && s.horizontalChar == 0) {
        return {makeCell(blank, attribute), makeCell(blank, attribute)};
    }
    return {makeCell(s.horizontalChar, attribute), makeCell(s.verticalChar, attribute)};
}

// Every strip is cut to the screen here: a strip outside it is dropped and a column that would
// run past the first or last row is shortened, so no cell off the screen is written. The cut
// strip always starts on a screen row, so its offset comes straight from the row table.
void drawStrip(const ShadowStrip& strip, const ScreenRect& r, const ShadowCells& cells, int d,
               bool straight) {
    const int maxRow = videoState.maxRow;
    int row;
    int column;
    int count;
    uint16_t step;
    Cell cell;
    if (strip.kind == StripKind::vertical) {
        const bool outer = strip.columnShift == 2 || strip.columnShift == -2;
        if (outer && d == 0) {
            return;
        }
        column = strip.columnShift < 0 ? r.left + strip.columnShift : r.right + strip.columnShift;
        if (column < 0 || column > videoState.maxCol) {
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
        // Rows 20 to 24 shifted down by one on a screen with maxRow 24 become 21 to 24, so count
        // is 4.
        count = last - row + 1;
        step = videoState.rowBytes;
        cell = cells.vertical;
    } else {
        row = strip.rowShift < 0 ? r.top - 1 : r.bottom + 1;
        if (row < 0 || row > maxRow) {
            return;
        }
        // The trim leaves the corner to the columns. With left 10, right 20, d 1 and leftEnd, the
        // strip runs from column 12 to 20, 9 cells.
        const int cut = 1 + d;
        const int first = r.left + (strip.trim == StripTrim::leftEnd ? cut : 0);
        const int last = r.right - (strip.trim == StripTrim::rightEnd ? cut : 0);
        column = strip.rightToLeft ? last : first;
        count = last - first + 1;
        // As a 16-bit value -2 is FFFEh, and adding it wraps the offset back by one cell.
        step = strip.rightToLeft ? static_cast<uint16_t>(-2) : uint16_t{2};
        cell = cells.horizontal;
    }
    // A rectangle no wider than the trim leaves no cells; a negative count would turn into a huge
    // one in the casts below.
    if (count <= 0) {
        return;
    }
    const uint16_t offset = static_cast<uint16_t>(videoState.RowOffsetTable[row] + 2 * column);
    if (straight || stripTakesStraightStores(static_cast<uint16_t>(count), offset, step)) {
        storeShadowStrip(static_cast<uint16_t>(count), cell, offset, step);
    } else {
        writeStripCellByCell(static_cast<uint16_t>(count), cell, offset, step);
    }
}

}  // namespace

void drawShadow(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    const ShadowSettings& s = shadowSettings;
    if (s.shadowEnabled != 1) {
        return;
    }
    ensureVideoState();
    const ScreenRect r = clampToScreen(top, left, bottom, right);
    const ShadowCells cells = buildCells(s);
    const uint16_t position = s.shadowPosition;
    // A negative position was stored unsigned, so -1 is 65535 and stops here too.
    if (position == 0 || position > lastShadowPosition) {
        return;
    }
    const ShadowGeometry& geometry = shadowGeometry[position - 1];
    const int d = s.doubleWidth != 0 ? 1 : 0;
    const bool straight = screenTakesStraightStrips();
    const ShadowStrip* const end = geometry.strips + geometry.stripCount;
    for (const ShadowStrip* strip = geometry.strips; strip != end; ++strip) {
        drawStrip(*strip, r, cells, d, straight);
    }
}

}  // namespace pcscreen
