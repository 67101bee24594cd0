#include "api/host/screen_dumps.h"

#include "platform/host/virtual_pc.h"
#include "platform/screen/cp437.h"
#include "video/video_state.h"

namespace pcscreen::host {

namespace {

struct Layout {
    uint16_t segment;
    uint16_t firstCell;
    int rows;
    int columns;
};

// The library's geometry as it stands, or as it would find it; the library is left as it was.
Layout libraryLayout() {
    const VideoState saved = videoState;
    ensureVideoState();
    const Layout layout{videoState.videoSegment, videoState.pageOffset,
                        videoState.rows > 0 ? videoState.rows : 0,
                        videoState.columns > 0 ? videoState.columns : 0};
    videoState = saved;
    return layout;
}

// Cells run on from row to row; the offset wraps inside the segment as a 16-bit address does.
uint16_t cellOffset(const Layout& screen, int row, int column) {
    return static_cast<uint16_t>(screen.firstCell + 2 * (row * screen.columns + column));
}

}  // namespace

std::string hexDump(const vpc::VirtualPC& pc) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const Layout screen = libraryLayout();
    std::string out;
    for (int row = 0; row < screen.rows; ++row) {
        for (int column = 0; column < screen.columns; ++column) {
            const uint16_t cell = pc.wordAt(screen.segment, cellOffset(screen, row, column));
            if (column != 0) {
                out += ' ';
            }
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += digits[(cell >> shift) & 0xF];
            }
        }
        out += '\n';
    }
    return out;
}

std::string textDump(const vpc::VirtualPC& pc) {
    const Layout screen = libraryLayout();
    std::string out;
    for (int row = 0; row < screen.rows; ++row) {
        for (int column = 0; column < screen.columns; ++column) {
            screen::appendCp437AsUtf8(out, pc.byteAt(screen.segment,
                                                      cellOffset(screen, row, column)));
        }
        out += '\n';
    }
    return out;
}

}  // namespace pcscreen::host
