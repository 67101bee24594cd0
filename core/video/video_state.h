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
    uint16_t lastCellOffset = 0;  // the end-of-screen bound of every writer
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

// Every field under its own name, in order: the one list that the state dump, the DOS player's
// transfer and the tests walk (the visitor's side is in core/binding/static_records.h).
template <typename Visitor>
void visitFields(VideoState& r, Visitor& v) {
    v.field("adapterType", r.adapterType);
    v.field("displayCode", r.displayCode);
    v.field("videoMode", r.videoMode);
    v.field("videoSegment", r.videoSegment);
    v.field("pageOffset", r.pageOffset);
    v.field("cellCount", r.cellCount);
    v.field("screenBytes", r.screenBytes);
    v.field("rows", r.rows);
    v.field("columns", r.columns);
    v.field("maxRow", r.maxRow);
    v.field("maxCol", r.maxCol);
    v.field("rowBytes", r.rowBytes);
    v.field("lastCellOffset", r.lastCellOffset);
    v.field("activePage", r.activePage);
    v.field("charHeight", r.charHeight);
    v.field("graphicsHeight", r.graphicsHeight);
    v.field("graphicsWidth", r.graphicsWidth);
    v.field("graphicsHeightX40", r.graphicsHeightX40);
    v.field("snowCheck", r.snowCheck);
    v.field("standardAttribute", r.standardAttribute);
    v.field("fillChar", r.fillChar);
    v.field("windowTop", r.windowTop);
    v.field("windowLeft", r.windowLeft);
    v.field("windowBottom", r.windowBottom);
    v.field("windowRight", r.windowRight);
    v.field("detectEnabled", r.detectEnabled);
    v.field("initialised", r.initialised);
    v.field("mouseCellWidth", r.mouseCellWidth);
    v.field("RowOffsetTable", r.RowOffsetTable);
}

void initVideoState();

inline void ensureVideoState() {
    if (videoState.initialised != 1) {
        initVideoState();
    }
}

}  // namespace pcscreen
