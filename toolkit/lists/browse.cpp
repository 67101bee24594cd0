/*
 * Lays a list out in columns. beginBrowse builds the heading line once and makes browseRow the
 * list's item callback, which builds a row from the cell callback whenever the list asks for one.
 * Both go through putColumn, so headings and cells line up.
 */
#include "include/pcscreen/lists.h"

namespace pcscreen {

namespace {

// Appends a text cut or padded to width, and a space after it unless it is the last column.
uint16_t putColumn(char* line, uint16_t at, uint16_t size, const char* text, uint8_t width,
                   bool last) {
    uint8_t n = 0;
    // Keeps the last byte for the ending zero: with a size of 80 the last character lands at 78.
    for (; n < width && at + 1 < size; ++n) {
        line[at++] = text != nullptr && *text != 0 ? *text++ : ' ';
    }
    if (!last && at + 1 < size) {
        line[at++] = ' ';
    }
    line[at] = 0;
    return at;
}

void browseRow(void* context, uint16_t index, char* buffer, uint16_t size) {
    const Browse& b = *static_cast<const Browse*>(context);
    char text[256];
    uint16_t at = 0;
    buffer[0] = 0;
    for (uint8_t c = 0; c < b.columnCount; ++c) {
        text[0] = 0;
        if (b.cell != nullptr) {
            b.cell(b.context, index, c, text, sizeof text);
        }
        at = putColumn(buffer, at, size, text, b.columns[c].width, c + 1 == b.columnCount);
    }
}

}  // namespace

int16_t beginBrowse(Browse& b, uint32_t count) {
    uint16_t at = 0;
    b.headingLine[0] = 0;
    for (uint8_t c = 0; c < b.columnCount; ++c) {
        at = putColumn(b.headingLine, at, sizeof b.headingLine, b.columns[c].heading,
                       b.columns[c].width, c + 1 == b.columnCount);
    }
    b.list.heading = b.headingLine;
    b.list.item = browseRow;
    // The list keeps the address of b, so b must outlive the list's use and not move.
    b.list.context = &b;
    return beginList(b.list, count);
}

}  // namespace pcscreen
