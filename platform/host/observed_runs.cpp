// The text and attribute runs while an observer is installed: the stores that the writers'
// per-cell loops made, one notified store each, in the same order.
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

}  // namespace pcscreen::platform::host
