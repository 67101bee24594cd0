/*
 * Moves words between video memory and the caller's buffers, choosing between a direct access and
 * a slower path timed to the retrace. The peeks and pokes use videoState as it stands, while
 * cutToScreen refreshes it, so cut the rectangle before touching its cells.
 */
#include "toolkit/regions/screen_cells.h"

#include "core/boxes/box_cells.h"
#include "core/video/retrace.h"
#include "core/video/screen_position.h"
#include "core/video/video_state.h"
#include "platform/platform.h"

namespace pcscreen::toolkit {

namespace {

uint16_t peekInRetrace(uint16_t segment, uint16_t offset) {
    // Interrupts go off before the wait, so that no handler can run between the retrace and the
    // read and use up the time.
    platform::disableInterrupts();
    retraceWait();
    const uint16_t cell = platform::peekWord(segment, offset);
    platform::enableInterrupts();
    return cell;
}

}  // namespace

uint16_t peekScreenCell(int16_t row, int16_t column) {
    const uint16_t offset = offsetOnScreen(row, column);
    if (!insideTextWindow(offset)) {
        return 0;
    }
    if (videoState.snowCheck != 0) {
        return peekInRetrace(videoState.videoSegment, offset);
    }
    return platform::peekWord(videoState.videoSegment, offset);
}

void pokeScreenCell(int16_t row, int16_t column, uint16_t cell) {
    pokeScreenRow(row, column, &cell, 1);
}

void pokeScreenRow(int16_t row, int16_t left, const uint16_t* cells, uint16_t count) {
    CellCursor at{videoState.videoSegment, offsetOnScreen(row, left)};
    // The limit is the offset of the last cell, so the window ends two bytes past it; a run ending
    // exactly there still goes out in one store.
    if (videoState.snowCheck == 0 && at.offset + 2u * count <= bios::textWindowLastCell + 2u) {
        platform::storeCells(at.segment, at.offset, cells, count);
        return;
    }
    // The loop steps only cells and count; it relies on writeCell to move the cursor.
    for (; count != 0; --count, ++cells) {
        writeCell(at, static_cast<uint8_t>(*cells), static_cast<uint8_t>(*cells >> 8));
    }
}

ScreenRect cutToScreen(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    ensureVideoState();
    return clampToScreen(top, left, bottom, right);
}

uint16_t cellsOf(const ScreenRect& rect) {
    // Both edges belong to the rectangle: rows 2 to 4 and columns 10 to 14 give 3 * 5 = 15.
    return static_cast<uint16_t>((rect.bottom - rect.top + 1) * (rect.right - rect.left + 1));
}

}  // namespace pcscreen::toolkit
