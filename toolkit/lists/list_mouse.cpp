/*
 * Turns a mouse event into a bar move or an answer. A click outside the box finishes with key 0,
 * the wheel moves the bar, and a click on the right border beside the items goes to the scroll bar
 * callback if there is one. On an item, a click moves the bar there, and a double click also
 * finishes with enter.
 */
#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/lists.h"
#include "toolkit/lists/list_cursor.h"
#include "toolkit/lists/list_layout.h"
#include "toolkit/lists/list_moves.h"
#include "toolkit/mouse/clicks.h"
#include "toolkit/regions/screen_cells.h"

namespace pcscreen {

StepResult listMouse(PickList& list, const MouseEvent& e) {
    const toolkit::ItemRows rows = toolkit::itemRows(list);
    const ScreenRect box = toolkit::cutToScreen(list.top, list.left, list.bottom, list.right);
    const bool click = toolkit::isClick(e);
    if (e.row < box.top || e.row > box.bottom || e.column < box.left || e.column > box.right) {
        return {click ? StepOutcome::finished : StepOutcome::ignored, 0};
    }
    if (e.kind == MouseEventKind::wheel) {
        // One item a notch, as Up and Down: the bar never jumps past an item the user aimed at.
        return {toolkit::moveBar(list, e.notches, rows.count, false), 0};
    }
    const auto row = static_cast<int16_t>(e.row - rows.first);
    if (!click || row < 0 || row >= rows.count) {
        return {StepOutcome::ignored, 0};
    }
    if (list.scrollBar != nullptr && e.column == rows.scrollColumn) {
        return {list.scrollBar(list, &e), 0};
    }
    const auto offset = static_cast<int16_t>(row - list.barRow);
    // One byte is enough, as only rowAt's result matters here: it tells whether that row holds an
    // item.
    char none[1];
    if (!toolkit::rowAt(list, offset, none, sizeof none)) {
        return {StepOutcome::ignored, 0};
    }
    toolkit::moveBar(list, offset, rows.count, false);
    if (e.kind == MouseEventKind::doubleClick) {
        return {StepOutcome::finished, key::enter};
    }
    return {StepOutcome::taken, 0};
}

}  // namespace pcscreen
