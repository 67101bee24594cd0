/*
 * Reads the text screen and cursor out of the virtual PC's memory and BIOS data in one go. The
 * size is cut to the text window before the cells are allocated, and the cursor is checked against
 * that cut size. The helpers for size and cursor lines hold no state, so other readers of the
 * screen can share them.
 */
#include "host/screen/screen_snapshot.h"

#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::screen {

ScreenSize biosScreenSize(const vpc::VirtualPC& pc) {
    const uint16_t d = bios::dataSegment;
    return {pc.byteAt(d, bios::screenRowsMinusOne) + 1u, pc.wordAt(d, bios::screenColumns)};
}

bool cursorLines(uint16_t shape, uint16_t characterHeight, uint8_t& top, uint8_t& bottom) {
    const unsigned start = shape >> 8;
    const unsigned end = shape & 0x1F;
    // A start line after the end line hides the cursor too; top and bottom are then left as the
    // caller had them.
    if ((start & bios::cursorHiddenBit) != 0 || (start & 0x1F) > end) {
        return false;
    }
    unsigned lines = characterHeight == 0 ? 16 : characterHeight;
    if (end < 8 && lines > 8) {
        lines = 8;
    }
    // An end line below the cell is pulled up to its last line, and the start line is held at or
    // above it.
    const unsigned last = end < lines ? end : lines - 1;
    const unsigned first = (start & 0x1F) < last ? (start & 0x1F) : last;
    top = static_cast<uint8_t>(first * 16 / lines);
    bottom = static_cast<uint8_t>((last + 1) * 16 / lines - 1);
    return true;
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
    const bool visible =
        cursorLines(pc.wordAt(d, bios::cursorShape), pc.wordAt(d, bios::characterHeight),
                    s.cursorTop, s.cursorBottom);
    s.cursorShown = visible && s.cursorRow < s.rows && s.cursorCol < s.columns;
    return s;
}

}  // namespace pcscreen::screen
