// The one record of adapter, geometry, video memory and drawing defaults that every screen
// routine works from. Filled once, lazily, by initVideoState and never refreshed.
#pragma once

#include <stdint.h>

namespace pcscreen {

// Values of VideoState::adapterType and of detectAdapter().
namespace adapter {
constexpr int16_t unrecognised = -1;
constexpr int16_t mda = 0;
constexpr int16_t cga = 1;
constexpr int16_t ega = 2;
constexpr int16_t vga = 3;
constexpr int16_t mcga = 4;
constexpr int16_t professionalGraphics = 5;
}  // namespace adapter

constexpr unsigned rowTableSize = 256;

struct VideoState {
    int16_t adapterType = 0;
    int16_t displayCode = 0;
    uint16_t videoMode = 0;
    uint16_t videoSegment = 0;
    uint16_t pageOffset = 0;
    uint16_t cellCount = 0;
    uint16_t screenBytes = 0;
    int16_t rows = 0;
    int16_t columns = 0;
    int16_t maxRow = 0;
    int16_t maxCol = 0;
    uint16_t rowBytes = 0;
    uint16_t lastCellOffset = 0;   // the end-of-screen bound of every writer
    int16_t activePage = 0;
    int16_t charHeight = 0;
    int16_t graphicsHeight = 0;
    int16_t graphicsWidth = 0;
    uint16_t graphicsHeightX40 = 0;
    int16_t snowCheck = 0;
    int16_t standardAttribute = 7;
    uint16_t fillChar = 0x0020;
    int16_t windowTop = 0;
    int16_t windowLeft = 0;
    int16_t windowBottom = 0;
    int16_t windowRight = 0;
    int16_t detectEnabled = 1;
    int16_t initialised = 0;
    int16_t mouseCellWidth = 8;
    // Offset in video memory of the first cell of each row number, also past the last row.
    uint16_t RowOffsetTable[rowTableSize] = {};
};

extern VideoState videoState;

void initVideoState();

inline void ensureVideoState() {
    if (videoState.initialised != 1) {
        initVideoState();
    }
}

}  // namespace pcscreen
