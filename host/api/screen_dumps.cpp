/*
 * Reads text video memory through the virtual PC and writes it out row by row, as hex words or as
 * UTF-8 text. Both dumps take a ScreenArea, cut its size with shownSize and find cells through
 * cellOffset; the short overloads get the area from the library's global VideoState.
 */
#include "host/api/screen_dumps.h"

#include "core/video/video_state.h"
#include "host/screen/cp437.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::api {

namespace {

// A zero or negative count becomes 0, where a plain cast would make a negative one huge.
uint32_t count(int16_t value) {
    return value > 0 ? static_cast<uint32_t>(value) : 0;
}

// Cells run on from row to row, as the library addresses them; the offset wraps inside the
// segment as a 16-bit address does.
uint16_t cellOffset(const ScreenArea& screen, const screen::ScreenSize& shown, uint32_t row,
                    uint32_t column) {
    return static_cast<uint16_t>(screen.firstCell + 2u * (row * shown.columns + column));
}

}  // namespace

ScreenArea libraryScreenArea() {
    // ensureVideoState may fill in the global state, so a copy is put back afterwards and a dump
    // does not change what the program sees next.
    const VideoState saved = videoState;
    ensureVideoState();
    const ScreenArea area{videoState.videoSegment,
                          videoState.pageOffset,
                          {count(videoState.rows), count(videoState.columns)}};
    videoState = saved;
    return area;
}

std::string hexDump(const vpc::VirtualPC& pc, const ScreenArea& screen) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const screen::ScreenSize shown = screen::shownSize(screen.size);
    std::string out;
    // Four digits and a separator for each cell, plus the newline; 80 columns reserve 401 bytes
    // and use 400.
    out.reserve(static_cast<size_t>(shown.rows) * (5 * shown.columns + 1));
    for (uint32_t row = 0; row < shown.rows; ++row) {
        for (uint32_t column = 0; column < shown.columns; ++column) {
            const uint16_t cell = pc.wordAt(screen.segment, cellOffset(screen, shown, row, column));
            if (column != 0) {
                out += ' ';
            }
            // Highest digit first: 0x1F41 is written as "1F41".
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += digits[(cell >> shift) & 0xF];
            }
        }
        out += '\n';
    }
    return out;
}

std::string textDump(const vpc::VirtualPC& pc, const ScreenArea& screen) {
    const screen::ScreenSize shown = screen::shownSize(screen.size);
    std::string out;
    for (uint32_t row = 0; row < shown.rows; ++row) {
        for (uint32_t column = 0; column < shown.columns; ++column) {
            // The byte at the cell's offset is the character; the attribute follows it and is
            // skipped.
            screen::appendCp437AsUtf8(
                out, pc.byteAt(screen.segment, cellOffset(screen, shown, row, column)));
        }
        out += '\n';
    }
    return out;
}

std::string hexDump(const vpc::VirtualPC& pc) {
    return hexDump(pc, libraryScreenArea());
}

std::string textDump(const vpc::VirtualPC& pc) {
    return textDump(pc, libraryScreenArea());
}

}  // namespace pcscreen::api
