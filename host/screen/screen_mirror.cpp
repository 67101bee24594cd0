/*
 * Keeps one screen snapshot in step with the virtual PC while copying as few cells as it can. Each
 * update takes the geometry, page start and cursor from the BIOS data, then reads either the
 * stored cells or the whole screen. The identity of the last read (machine, segment, start, size)
 * decides which, and the reads rely on it. Cursor fields are refreshed on every update, even when
 * no cell changed.
 */
#include "host/screen/screen_mirror.h"

#include <algorithm>

#include "platform/bios_data.h"

namespace pcscreen::screen {

void ScreenMirror::update(vpc::VirtualPC& pc) {
    const uint16_t d = bios::dataSegment;
    const ScreenSize shown = shownSize(biosScreenSize(pc));
    const uint16_t segment = pc.textSegment();
    const uint16_t start = pc.wordAt(d, bios::pageOffset);
    const uint8_t page = pc.byteAt(d, bios::activePage);
    screen_.cursorRow = pc.cursorRow(page);
    screen_.cursorCol = pc.cursorCol(page);
    // The test comes before readStored because the stored ranges count from the old segment and
    // start, and the cell vector has the old size. After any mismatch they no longer describe this
    // screen.
    if (&pc != pc_ || segment != segment_ || start != start_ || shown.rows != screen_.rows ||
        shown.columns != screen_.columns) {
        pc_ = &pc;
        segment_ = segment;
        start_ = start;
        screen_.rows = static_cast<uint16_t>(shown.rows);
        screen_.columns = static_cast<uint16_t>(shown.columns);
        screen_.monochrome = segment == bios::monoTextSegment;
        // Needs the new segment, start and size set above: it sizes the cells and reads memory
        // from them.
        readWhole(pc);
    } else if (!readStored(pc)) {
        readWhole(pc);
    }
    // A hidden shape leaves the lines as a new snapshot has them.
    screen_.cursorTop = ScreenSnapshot{}.cursorTop;
    screen_.cursorBottom = ScreenSnapshot{}.cursorBottom;
    const bool visible =
        cursorLines(pc.wordAt(d, bios::cursorShape), pc.wordAt(d, bios::characterHeight),
                    screen_.cursorTop, screen_.cursorBottom);
    // The BIOS position can lie outside the size cut by shownSize, so it is checked against that
    // size.
    screen_.cursorShown =
        visible && screen_.cursorRow < screen_.rows && screen_.cursorCol < screen_.columns;
}

bool ScreenMirror::readStored(vpc::VirtualPC& pc) {
    if (!pc.takeStored(segment_, start_, 2u * static_cast<uint32_t>(screen_.cells.size()),
                       stored_)) {
        return false;
    }
    // With no stored ranges the list stays empty and changed() gives an empty list, not null:
    // nothing to redraw.
    whole_ = false;
    changed_.clear();
    const uint16_t columns = screen_.columns;
    for (const vpc::VirtualPC::StoredRange& range : stored_) {
        // A cell changed when either of its bytes did.
        const uint32_t first = range.begin / 2u;
        // Rounded up, so a range ending on a character byte takes its cell. Bytes 3 to 6, end
        // excluded, give cells 1 and 2.
        const uint32_t end = (range.end + 1u) / 2u;
        pc.readWords(segment_, static_cast<uint16_t>(start_ + 2u * first), &screen_.cells[first],
                     end - first);
        // Cut at the ends of rows.
        for (uint32_t cell = first; cell < end;) {
            const auto row = static_cast<uint16_t>(cell / columns);
            const auto column = static_cast<uint16_t>(cell % columns);
            // With 80 columns, cells 78 to 162 become row 0 from 78 to 80, row 1 whole and row 2
            // from 0 to 3.
            const uint32_t rowEnd = std::min<uint32_t>(end, (row + 1u) * columns);
            changed_.push_back({row, column, static_cast<uint16_t>(column + (rowEnd - cell))});
            cell = rowEnd;
        }
    }
    return true;
}

void ScreenMirror::readWhole(vpc::VirtualPC& pc) {
    // Resized first, since the byte count for takeStored and the read below both come from the
    // vector's size.
    screen_.cells.resize(static_cast<size_t>(screen_.rows) * screen_.columns);
    // The marks of these cells are taken too, so that the next update reads only what follows.
    pc.takeStored(segment_, start_, 2u * static_cast<uint32_t>(screen_.cells.size()), stored_);
    pc.readWords(segment_, start_, screen_.cells.data(), screen_.cells.size());
    whole_ = true;
}

}  // namespace pcscreen::screen
