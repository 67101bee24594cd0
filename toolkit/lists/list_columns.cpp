/*
 * Fetches one column's text from the first provider that applies: the source, then cell, then
 * item. The buffer stays empty when none does.
 */
#include "toolkit/lists/list_cursor.h"

namespace pcscreen::toolkit {

void columnText(PickList& list, uint16_t index, uint8_t column, char* buffer, uint16_t size) {
    buffer[0] = 0;
    if (list.walk != nullptr) {
        list.source.text(list.source.context, column, buffer, size);
    } else if (list.columnCount > 0 && list.cell != nullptr) {
        list.cell(list.context, index, column, buffer, size);
    } else if (list.item != nullptr) {
        list.item(list.context, index, buffer, size);
    }
}

}  // namespace pcscreen::toolkit
