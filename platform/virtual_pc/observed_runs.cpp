// The runs of text, attribute bytes, cells and rows while an observer is installed (cells and rows
// also where they near the segment's end): the stores that the writers' per-cell loops made, one
// notified store each, in the same order.
#include "platform/platform.h"

namespace pcscreen::vpc {

uint16_t storeTextObserved(uint16_t segment, uint16_t offset, const uint8_t* text, uint16_t count,
                           uint8_t attribute) {
    uint16_t stored = 0;
    for (; stored != count && text[stored] != 0; ++stored) {
        platform::pokeWord(segment, offset, platform::makeWord(attribute, text[stored]));
        offset = static_cast<uint16_t>(offset + 2);
    }
    return stored;
}

void storeCellsOneByOne(uint16_t segment, uint16_t offset, const uint16_t* cells, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i, offset = static_cast<uint16_t>(offset + 2)) {
        platform::pokeWord(segment, offset, cells[i]);
    }
}

void storeAttributesObserved(uint16_t segment, uint16_t offset, uint16_t step, uint16_t count,
                             uint8_t attribute) {
    offset = static_cast<uint16_t>(offset + 1);
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        platform::pokeByte(segment, offset, attribute);
    }
}

void storeRowsCellByCell(uint16_t segment, uint16_t offset, const platform::CellRows& rows) {
    for (uint16_t n = rows.rows; n != 0;
         --n, offset = static_cast<uint16_t>(offset + rows.stride)) {
        platform::pokeWord(segment, offset, rows.first);
        platform::storeWords(segment, static_cast<uint16_t>(offset + 2), rows.run, rows.count);
        platform::pokeWord(segment, static_cast<uint16_t>(offset + 2 + 2 * rows.count), rows.last);
    }
}

}  // namespace pcscreen::vpc
