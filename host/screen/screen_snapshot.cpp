#include "host/screen/screen_snapshot.h"

#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::screen {

ScreenSize biosScreenSize(const vpc::VirtualPC& pc) {
    const uint16_t d = bios::dataSegment;
    return {pc.byteAt(d, bios::screenRowsMinusOne) + 1u, pc.wordAt(d, bios::screenColumns)};
}

ScreenSnapshot takeSnapshot(const vpc::VirtualPC& pc) {
    const uint16_t d = bios::dataSegment;
    ScreenSnapshot s;
    const ScreenSize shown = shownSize(biosScreenSize(pc));
    s.columns = static_cast<uint16_t>(shown.columns);
    s.rows = static_cast<uint16_t>(shown.rows);
    const uint16_t segment = pc.textSegment();
    s.monochrome = segment == bios::monoTextSegment;
    const uint16_t start = pc.wordAt(d, bios::pageOffset);
    s.cells.resize(static_cast<size_t>(s.rows) * s.columns);
    pc.readWords(segment, start, s.cells.data(), s.cells.size());
    const uint8_t page = pc.byteAt(d, bios::activePage);
    s.cursorRow = pc.cursorRow(page);
    s.cursorCol = pc.cursorCol(page);
    s.cursorShown = s.cursorRow < s.rows && s.cursorCol < s.columns;
    return s;
}

}  // namespace pcscreen::screen
