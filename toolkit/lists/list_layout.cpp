/*
 * Derives the item rows from the box cut to the screen, with count and width never below 0. A box
 * from row 2 to 12 with a heading, no rule and no foot rows has its first item at row 4 and a
 * count of 8.
 */
#include "toolkit/lists/list_layout.h"

#include "toolkit/regions/screen_cells.h"

namespace pcscreen::toolkit {

ItemRows itemRows(const PickList& list) {
    const ScreenRect r = cutToScreen(list.top, list.left, list.bottom, list.right);
    const bool heading = list.heading != nullptr || list.rowText != nullptr;
    const auto first = static_cast<int16_t>(r.top + 1 + (heading ? 1 + list.headingRule : 0));
    const auto count = static_cast<int16_t>(r.bottom - first - list.footRows);
    const auto width = static_cast<int16_t>(r.right - r.left - 1 - 2 * list.margin);
    const int16_t none = 0;
    return {first, count > 0 ? count : none, static_cast<int16_t>(r.left + 1 + list.margin),
            width > 0 ? width : none, r.right};
}

}  // namespace pcscreen::toolkit
