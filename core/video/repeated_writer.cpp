#include "core/video/repeated_writer.h"

#include "core/video/cell.h"
#include "core/video/retrace.h"
#include "core/video/screen_position.h"
#include "core/video/video_state.h"
#include "platform/platform.h"

namespace pcscreen {

namespace {

// One loop for either setting of the snow flag: nothing measures this writer's speed, and a
// copy of each loop for each setting would double its size.
void store(bool snow, uint16_t segment, uint16_t offset, Cell cell) {
    if (snow) {
        retraceWait();
    }
    platform::pokeWord(segment, offset, cell);
}

// Forwards a copy that reaches the end of the screen is cut there and is the last one: the
// next would start beyond the end.
void writeForwards(bool snow, uint16_t offset, const uint8_t* text, uint16_t copies,
                   uint8_t attribute) {
    const uint16_t segment = videoState.videoSegment;
    uint16_t cells = cellsUpTo(offset, writableEnd());
    for (; copies != 0; --copies) {
        for (const uint8_t* c = text; *c != 0; ++c) {
            if (cells == 0) {
                return;
            }
            store(snow, segment, offset, makeCell(*c, attribute));
            offset = static_cast<uint16_t>(offset + 2);
            --cells;
        }
    }
}

// Backwards the copies move away from the end of the screen, so the forwards end-of-screen
// cut is not applied to them: each copy is the whole text, taken from its last character to
// its first, and the write ends at the start of the active page. Every character written
// comes from inside the text.
void writeBackwards(bool snow, uint16_t offset, const uint8_t* text, uint16_t copies,
                    uint8_t attribute) {
    const uint16_t segment = videoState.videoSegment;
    const uint16_t end = writableEnd();
    const int16_t pageStart = static_cast<int16_t>(videoState.pageOffset);
    const uint8_t* last = text;
    while (last[1] != 0) {
        ++last;
    }
    for (; copies != 0; --copies) {
        for (const uint8_t* c = last;; --c) {
            // Below the page start, or wrapped below offset 0 (which lands beyond end).
            if (static_cast<int16_t>(offset) < pageStart || offset > end) {
                return;
            }
            store(snow, segment, offset, makeCell(*c, attribute));
            offset = static_cast<uint16_t>(offset - 2);
            if (c == text) {
                break;
            }
        }
    }
}

}  // namespace

void writeRepeated(int16_t row, int16_t column, const char* text, int16_t count,
                   int16_t attribute) {
    ensureVideoState();
    uint16_t offset = 0;
    if (text == nullptr || text[0] == 0 || count == 0 || !cellOffset(row, column, offset)) {
        return;
    }
    // A start beyond the end of the screen writes nothing in either direction.
    if (offset > writableEnd()) {
        return;
    }
    const uint8_t* characters = reinterpret_cast<const uint8_t*>(text);
    const uint8_t attr = attributeOrStandard(attribute);
    const bool snow = videoState.snowCheck != 0;
    if (count > 0) {
        // A start below the page start ends the call; forwards the offset only grows.
        if (static_cast<int16_t>(offset) < static_cast<int16_t>(videoState.pageOffset)) {
            return;
        }
        const uint16_t copies = static_cast<uint16_t>(count);
        writeForwards(snow, offset, characters, copies, attr);
    } else {
        const uint16_t copies = static_cast<uint16_t>(-count);
        writeBackwards(snow, offset, characters, copies, attr);
    }
}

}  // namespace pcscreen
