#include "host/api/screen_fit.h"

#include <algorithm>

#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::api {

namespace {

constexpr int mostColumns = 255;  // the columns word of a mode set: AH of INT 10h 0Fh
constexpr int mostRows = 256;     // the rows byte holds rows - 1
constexpr int mostCells = 16384;  // 32 KiB of text video memory, two bytes a cell

}  // namespace

ScreenSize fittedSize(ScreenSize terminal, ScreenSize minimum) {
    const int columns = std::clamp(terminal.columns, minimum.columns, mostColumns);
    const int rows = std::clamp(terminal.rows, minimum.rows, mostRows);
    return {std::min(rows, mostCells / columns), columns};
}

std::string unusableSize(ScreenSize size) {
    if (size.columns < 1 || size.columns > mostColumns || size.rows < 2 || size.rows >= mostRows) {
        return "the library takes 1 to " + std::to_string(mostColumns) + " columns and 2 to " +
               std::to_string(mostRows - 1) + " rows";
    }
    if (size.rows * size.columns > mostCells) {
        return "more than the " + std::to_string(mostCells) +
               " cells of 32 KiB of text video memory";
    }
    return "";
}

ScreenSize screenSize(const vpc::VirtualPC& pc) {
    return {pc.byteAt(bios::dataSegment, bios::screenRowsMinusOne) + 1,
            pc.wordAt(bios::dataSegment, bios::screenColumns)};
}

bool resizeScreen(vpc::VirtualPC& pc, ScreenSize size) {
    if (screenSize(pc) == size && pc.wordAt(bios::dataSegment, bios::pageOffset) == 0) {
        return false;
    }
    pc.setTextGeometry(static_cast<uint16_t>(size.rows), static_cast<uint16_t>(size.columns));
    // The library keeps the geometry it found; this makes its next screen call look again.
    videoState.initialised = 0;
    return true;
}

}  // namespace pcscreen::api
