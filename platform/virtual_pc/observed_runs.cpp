// The runs of text, attribute bytes and framed rows while an observer is installed (framed rows
// also where they near the segment's end): the stores that the writers' per-cell loops made,
// one notified store each, in the same order.
#include "platform/platform.h"

namespace pcscreen::platform::host {

uint16_t storeTextObserved(uint16_t segment, uint16_t offset, const uint8_t* text, uint16_t count,
                           uint8_t attribute) {
    uint16_t stored = 0;
    for (; stored != count && text[stored] != 0; ++stored) {
        pokeWord(segment, offset, makeWord(attribute, text[stored]));
        offset = static_cast<uint16_t>(offset + 2);
    }
    return stored;
}

void storeAttributesObserved(uint16_t segment, uint16_t offset, uint16_t step, uint16_t count,
                             uint8_t attribute) {
    offset = static_cast<uint16_t>(offset + 1);
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        pokeByte(segment, offset, attribute);
    }
}

void storeAttributeColumnsObserved(uint16_t segment, uint16_t offset, uint16_t step, uint16_t count,
                                   bool rightFirst, uint8_t attribute) {
    const uint16_t right = static_cast<uint16_t>(offset + 2);
    storeAttributesObserved(segment, rightFirst ? right : offset, step, count, attribute);
    storeAttributesObserved(segment, rightFirst ? offset : right, step, count, attribute);
}

void storeFramedRowsCellByCell(uint16_t segment, uint16_t offset, const FramedRows& rows) {
    for (const FramedRows::Part& part : rows.parts) {
        for (uint16_t n = part.rows; n != 0;
             --n, offset = static_cast<uint16_t>(offset + rows.stride)) {
            pokeWord(segment, offset, part.first);
            storeWords(segment, static_cast<uint16_t>(offset + 2), part.inner, rows.count);
            pokeWord(segment, static_cast<uint16_t>(offset + 2 + 2 * rows.count), part.last);
        }
    }
}

}  // namespace pcscreen::platform::host
