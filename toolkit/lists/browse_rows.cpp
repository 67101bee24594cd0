#include "include/pcscreen/lists.h"
#include "toolkit/lists/list_cursor.h"

namespace pcscreen {

namespace {

// Appends a text cut or padded to width, and a space after it unless it is the last column.
uint16_t putColumn(char* line, uint16_t at, uint16_t size, const char* text, uint8_t width,
                   bool last) {
    for (uint8_t n = 0; n < width && at + 1 < size; ++n) {
        line[at++] = text != nullptr && *text != 0 ? *text++ : ' ';
    }
    if (!last && at + 1 < size) {
        line[at++] = ' ';
    }
    line[at] = 0;
    return at;
}

void browseRow(PickList& list, uint16_t index, bool heading, char* buffer, uint16_t size) {
    char text[toolkit::rowSize];
    uint16_t at = 0;
    buffer[0] = 0;
    for (uint8_t c = 0; c < list.columnCount; ++c) {
        const char* shown = list.columns[c].heading;
        if (!heading) {
            toolkit::columnText(list, index, c, text, sizeof text);
            shown = text;
        }
        at = putColumn(buffer, at, size, shown, list.columns[c].width, c + 1 == list.columnCount);
    }
}

}  // namespace

int16_t beginBrowse(PickList& list, uint32_t count) {
    list.rowText = browseRow;
    return beginList(list, count);
}

}  // namespace pcscreen
