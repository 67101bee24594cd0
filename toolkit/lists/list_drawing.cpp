/*
 * Draws a list in full, or just the two rows a bar move changes. drawList settles the bar, paints
 * the box, heading, rows and scroll bar, and notes in drawnBarRow which row holds the bar on
 * screen. drawListChanges compares that note with barRow; a negative note sends it to drawList
 * instead.
 */
#include "include/pcscreen/lists.h"
#include "include/pcscreen/pcscreen.h"
#include "toolkit/lists/list_cursor.h"
#include "toolkit/lists/list_layout.h"
#include "toolkit/regions/screen_cells.h"

namespace pcscreen {

namespace {

using toolkit::ItemRows;

// The item at its row of the box, in the bar's attribute when it is the current one; an empty
// row where there is no item.
void drawRow(PickList& list, const ItemRows& rows, int16_t row) {
    char text[toolkit::rowSize];
    // rowAt writes nothing when there is no item, so the text must already be empty.
    text[0] = 0;
    const auto offset = static_cast<int16_t>(row - list.barRow);
    const bool shown = toolkit::rowAt(list, offset, text, sizeof text);
    writeField(static_cast<int16_t>(rows.first + row), rows.left, text,
               shown && offset == 0 ? list.barAttribute : list.attribute, rows.width, 0, 1);
}

}  // namespace

void drawList(PickList& list) {
    const ItemRows rows = toolkit::itemRows(list);
    // Settling comes first because drawRow counts each row's offset from barRow.
    toolkit::settleBar(list, rows.count);
    const MousePointerHidden hidden;
    drawTitledBox(list.top, list.left, list.bottom, list.right, list.title, list.attribute,
                  list.titleAttribute);
    list.drawnBarRow = list.barRow;
    if (rows.width == 0) {
        return;
    }
    const char* heading = list.heading;
    char headings[toolkit::rowSize];
    if (heading == nullptr && list.rowText != nullptr) {
        list.rowText(list, 0, true, headings, sizeof headings);
        heading = headings;
    }
    if (heading != nullptr) {
        // With a rule the heading sits two rows above the first item, without one a single row
        // above.
        const auto row = static_cast<int16_t>(rows.first - 1 - list.headingRule);
        writeField(row, rows.left, heading,
                   list.headingAttribute < 0 ? list.attribute : list.headingAttribute, rows.width,
                   0, 1);
        if (list.headingRule) {
            for (int16_t column = 0; column < rows.width; ++column) {
                writeText(static_cast<int16_t>(row + 1), static_cast<int16_t>(rows.left + column),
                          "\xC4", list.attribute);
            }
        }
    }
    for (int16_t row = 0; row < rows.count; ++row) {
        drawRow(list, rows, row);
    }
    if (list.scrollBar != nullptr) {
        list.scrollBar(list, nullptr);
    }
}

void drawListChanges(PickList& list) {
    if (list.drawnBarRow < 0) {
        drawList(list);
        return;
    }
    const ItemRows rows = toolkit::itemRows(list);
    // An unmoved bar row means unchanged rows, as moveBar sets drawnBarRow to -1 when the items
    // shift under the bar.
    if (list.drawnBarRow == list.barRow || rows.width == 0 || list.barRow >= rows.count) {
        return;
    }
    const MousePointerHidden hidden;
    if (list.drawnBarRow < rows.count) {
        // barRow already holds the new row, so the old row's offset is no longer 0 and it gets the
        // plain attribute.
        drawRow(list, rows, list.drawnBarRow);
    }
    drawRow(list, rows, list.barRow);
    if (list.scrollBar != nullptr) {
        list.scrollBar(list, nullptr);
    }
    list.drawnBarRow = list.barRow;
}

}  // namespace pcscreen
