#include "video/text_writers.h"

#include "platform/platform.h"
#include "video/cell.h"
#include "video/retrace.h"
#include "video/screen_position.h"
#include "video/video_state.h"

namespace pcscreen {

namespace {

constexpr uint8_t space = 0x20;

// Stores up to cells characters of text from offset on; returns how many it stored. Without
// snow checking it is one run of the platform's text store.
template <bool snow>
uint16_t copyText(uint16_t segment, uint16_t offset, const uint8_t* text, uint16_t cells,
                  uint8_t attribute) {
    if (!snow) {
        return platform::storeText(segment, offset, text, cells, attribute);
    }
    uint16_t stored = 0;
    for (; stored != cells && text[stored] != 0; ++stored) {
        storeCellInRetrace(segment, offset, makeCell(text[stored], attribute));
        offset = static_cast<uint16_t>(offset + 2);
    }
    return stored;
}

template <bool snow>
void fillSpaces(uint16_t segment, uint16_t offset, uint16_t cells, uint8_t attribute) {
    const Cell blank = makeCell(space, attribute);
    if (!snow) {
        platform::storeWords(segment, offset, blank, cells);
        return;
    }
    for (; cells != 0; --cells, offset = static_cast<uint16_t>(offset + 2)) {
        storeCellInRetrace(segment, offset, blank);
    }
}

}  // namespace

void writeText(int16_t row, int16_t column, const char* text, int16_t attribute) {
    ensureVideoState();
    uint16_t offset = 0;
    if (text == nullptr || !cellOffset(row, column, offset)) {
        return;
    }
    const uint16_t cells = cellsUpTo(offset, writableEnd());
    const uint8_t* characters = reinterpret_cast<const uint8_t*>(text);
    const uint8_t attr = attributeOrStandard(attribute);
    if (videoState.snowCheck != 0) {
        copyText<true>(videoState.videoSegment, offset, characters, cells, attr);
    } else {
        copyText<false>(videoState.videoSegment, offset, characters, cells, attr);
    }
}

void writeField(int16_t row, int16_t column, const char* text, int16_t attribute, int16_t width,
                int16_t skip, int16_t pad) {
    ensureVideoState();
    uint16_t offset = 0;
    if (text == nullptr || !cellOffset(row, column, offset)) {
        return;
    }
    if (pad != 0 && width < 1) {
        return;
    }
    const uint8_t* characters = reinterpret_cast<const uint8_t*>(text);
    // The skip passes over characters without using up the field, and never over the end.
    if (skip > 0) {
        uint16_t n = static_cast<uint16_t>(skip);
        do {
            if (*characters == 0) {
                break;
            }
            ++characters;
        } while (--n != 0);
    }
    uint16_t cells = cellsUpTo(offset, writableEnd());
    if (pad != 0 && cells > static_cast<uint16_t>(width)) {
        cells = static_cast<uint16_t>(width);
    }
    const uint8_t attr = attributeOrStandard(attribute);
    const uint16_t segment = videoState.videoSegment;
    const bool snow = videoState.snowCheck != 0;
    const uint16_t stored = snow ? copyText<true>(segment, offset, characters, cells, attr)
                                 : copyText<false>(segment, offset, characters, cells, attr);
    if (pad == 0) {
        return;
    }
    // The spaces take the rest of the width, cut at the end of the screen as the text is.
    const uint16_t padOffset = static_cast<uint16_t>(offset + 2 * stored);
    const uint16_t spaces = static_cast<uint16_t>(cells - stored);
    snow ? fillSpaces<true>(segment, padOffset, spaces, attr)
         : fillSpaces<false>(segment, padOffset, spaces, attr);
}

}  // namespace pcscreen
