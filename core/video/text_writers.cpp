#include "core/video/text_writers.h"

#include "core/video/cell.h"
#include "core/video/retrace.h"
#include "core/video/screen_position.h"
#include "core/video/video_state.h"
#include "platform/platform.h"

namespace pcscreen {

namespace {

constexpr uint8_t space = 0x20;

// For adapters that show snow: each cell stored inside a retrace.

// Up to cells characters of text from offset on; how many it stored.
uint16_t storeTextInRetrace(uint16_t segment, uint16_t offset, const uint8_t* text, uint16_t cells,
                            uint8_t attribute) {
    uint16_t stored = 0;
    for (; stored != cells && text[stored] != 0; ++stored) {
        storeCellInRetrace(segment, offset, makeCell(text[stored], attribute));
        offset = static_cast<uint16_t>(offset + 2);
    }
    return stored;
}

void storeSpacesInRetrace(uint16_t segment, uint16_t offset, uint16_t cells, uint8_t attribute) {
    for (; cells != 0; --cells, offset = static_cast<uint16_t>(offset + 2)) {
        storeCellInRetrace(segment, offset, makeCell(space, attribute));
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
        storeTextInRetrace(videoState.videoSegment, offset, characters, cells, attr);
    } else {
        platform::storeText(videoState.videoSegment, offset, characters, cells, attr);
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
    const uint16_t stored = snow ? storeTextInRetrace(segment, offset, characters, cells, attr)
                                 : platform::storeText(segment, offset, characters, cells, attr);
    if (pad == 0) {
        return;
    }
    // The spaces take the rest of the width, cut at the end of the screen as the text is.
    const uint16_t padOffset = static_cast<uint16_t>(offset + 2 * stored);
    const uint16_t spaces = static_cast<uint16_t>(cells - stored);
    if (snow) {
        storeSpacesInRetrace(segment, padOffset, spaces, attr);
    } else {
        platform::storeWords(segment, padOffset, makeCell(space, attr), spaces);
    }
}

}  // namespace pcscreen
