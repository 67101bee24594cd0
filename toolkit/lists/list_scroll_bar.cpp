/*
 * Draws the scroll bar in the list's right border and turns clicks on it into moves. listScrollBar
 * does both: a null click draws, any other moves by one item at an arrow or by a page elsewhere.
 * Drawing finds out what is hidden by skipping the list's own current item and skipping back, so
 * the list moves for a moment.
 */
#include "include/pcscreen/lists.h"
#include "toolkit/lists/list_cursor.h"
#include "toolkit/lists/list_layout.h"
#include "toolkit/lists/list_moves.h"
#include "toolkit/regions/screen_cells.h"

namespace pcscreen {

namespace {

using toolkit::ItemRows;

constexpr uint16_t scrollUp = 0x1E;  // CP437's triangles and shades
constexpr uint16_t scrollDown = 0x1F;
constexpr uint16_t scrollTrack = 0xB1;
constexpr uint16_t scrollThumb = 0xDB;

// Whether items are hidden above the first row or below the last, and the scroll bar in the
// right border while they are.
void drawScrollBar(PickList& list, const ItemRows& rows) {
    if (rows.count == 0 || !toolkit::hasItems(list)) {
        return;
    }
    // One more than the rows above the bar: with the bar at row 3 it asks for 4 items back, and
    // getting only 3 means the first item shows.
    const int32_t up = list.barRow + 1;
    const int32_t above = -toolkit::skipBy(list, -up);
    toolkit::skipBy(list, above);
    const int32_t down = rows.count - list.barRow;
    const int32_t below = toolkit::skipBy(list, down);
    toolkit::skipBy(list, -below);
    const bool firstShows = above < up;
    const bool lastShows = below < down;
    // Everything fits, so the border stays as the box drew it.
    if (firstShows && lastShows) {
        return;
    }
    // Arrows need three rows, which leaves at least one for the track.
    const int16_t arrows = rows.count >= 3 ? 1 : 0;
    const auto track = static_cast<int16_t>(rows.count - 2 * arrows);
    const uint16_t where = toolkit::whereNow(list, firstShows, lastShows);
    // With 10 rows the track is 8 long, and a where of 32767 puts the thumb at 3.
    const auto thumb = static_cast<int16_t>(static_cast<uint32_t>(where) *
                                            static_cast<uint32_t>(track - 1) / 0xFFFFu);
    // The attribute fills the high byte, leaving the low one for the character.
    const auto attribute =
        static_cast<uint16_t>(list.attribute < 0 ? 0x0700 : (list.attribute & 0xFF) << 8);
    for (int16_t i = 0; i < rows.count; ++i) {
        uint16_t character = i - arrows == thumb ? scrollThumb : scrollTrack;
        if (arrows != 0 && i == 0) {
            character = scrollUp;
        } else if (arrows != 0 && i == rows.count - 1) {
            character = scrollDown;
        }
        toolkit::pokeScreenCell(static_cast<int16_t>(rows.first + i), rows.scrollColumn,
                                static_cast<uint16_t>(attribute | character));
    }
}

}  // namespace

StepOutcome listScrollBar(PickList& list, const MouseEvent* click) {
    const ItemRows rows = toolkit::itemRows(list);
    if (click == nullptr) {
        drawScrollBar(list, rows);
        return StepOutcome::taken;
    }
    const auto at = static_cast<int16_t>(click->row - rows.first);
    const bool arrows = rows.count >= 3;
    if (arrows && (at == 0 || at == rows.count - 1)) {
        return toolkit::moveBar(list, at == 0 ? -1 : 1, rows.count, false);
    }
    // A click above the bar's row pages up; one level with it or below pages down.
    return toolkit::moveBar(list, at < list.barRow ? -rows.count : rows.count, rows.count, true);
}

}  // namespace pcscreen
