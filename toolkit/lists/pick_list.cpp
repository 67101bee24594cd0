/*
 * Resets a list, steps it through events and moves its bar. stepList sends mouse events to the
 * mouse callback and keys to keyStep, whose moves go through moveBar. That changes the current
 * item first, then the bar's row, and lets settleBar make them agree; drawnBarRow tells the next
 * draw how much to repaint.
 */
#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/lists.h"
#include "toolkit/lists/list_cursor.h"
#include "toolkit/lists/list_layout.h"
#include "toolkit/lists/list_moves.h"

namespace pcscreen {

StepOutcome toolkit::moveBar(PickList& list, int32_t n, int16_t rows, bool page) {
    list.search[0] = 0;
    const int16_t before = list.barRow;
    const int32_t by = skipBy(list, n);
    if (!page) {
        // The bar may leave the box here until settleBar brings it back. With 10 rows and the bar
        // at 9, one down makes 10, which settles to 9; the row moved 0 but the item 1, so
        // everything is redrawn.
        list.barRow = static_cast<int16_t>(list.barRow + by);
    }
    settleBar(list, rows);
    // The rows shown stay where they were when the bar's row moved as far as the item did: only
    // the bar's old and new rows are drawn again.
    if (page || by != list.barRow - before) {
        list.drawnBarRow = -1;
    }
    return StepOutcome::taken;
}

namespace {

StepOutcome keyStep(PickList& list, int16_t code) {
    const int16_t rows = toolkit::itemRows(list).count;
    // A box without room for items still pages by one.
    const int16_t page = rows > 0 ? rows : int16_t{1};
    switch (code) {
    case key::esc:
        return StepOutcome::finished;
    case key::enter:
        return toolkit::hasItems(list) ? StepOutcome::finished : StepOutcome::ignored;
    case key::up:
    case key::down:
        return toolkit::moveBar(list, code == key::up ? -1 : 1, rows, false);
    case key::pageUp:
    case key::pageDown:
        return toolkit::moveBar(list, code == key::pageUp ? -page : page, rows, true);
    case key::home:
    case key::end:
        // Asks for the top or the lowest row, which settleBar cuts to what the box and the items
        // allow. Moving as a page keeps the returned distance out of barRow, since a source may
        // answer toTheEnd with no real count.
        list.barRow = code == key::home ? int16_t{0} : int16_t{0x7FFF};
        return toolkit::moveBar(list, code == key::home ? -toolkit::toTheEnd : toolkit::toTheEnd,
                                rows, true);
    default:
        return list.typing != nullptr ? list.typing(list, code) : StepOutcome::ignored;
    }
}

}  // namespace

int16_t beginList(PickList& list, uint32_t count) {
    const bool fits = count <= maxListItems;
    // Too large a count leaves the list empty rather than cut short, and 0 is returned.
    list.count = fits ? static_cast<uint16_t>(count) : 0;
    list.topItem = 0;
    list.highlight = 0;
    list.barRow = 0;
    list.search[0] = 0;
    list.drawnBarRow = -1;
    return fits ? 1 : 0;
}

StepResult stepList(PickList& list, const Event& event) {
    StepResult result;
    result.key = event.kind == EventKind::key ? event.key : int16_t{0};
    if (event.kind == EventKind::mouse) {
        if (list.mouse != nullptr) {
            result = list.mouse(list, event.mouse);
        }
    } else if (event.kind == EventKind::key) {
        result.outcome = keyStep(list, event.key);
    }
    return result;
}

}  // namespace pcscreen
