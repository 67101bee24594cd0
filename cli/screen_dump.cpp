/*
 * Prints the screen's cells by reading them straight from the virtual PC's memory. Both dumps walk
 * row by row and share cellOffset for the address; one prints the whole word, the other only the
 * character byte.
 */
#include "cli/screen_dump.h"

#include "platform/screen/cp437.h"

namespace pcscreen::cli {

namespace {

// Cells run on from row to row, as the library addresses them; the offset wraps inside the
// segment as a 16-bit address does.
uint16_t cellOffset(const ScreenGeometry& screen, unsigned row, unsigned column) {
    // A cell is two bytes: with 80 columns, row 1, column 2 is cell 82, at 164 bytes past
    // firstCell.
    return static_cast<uint16_t>(screen.firstCell + 2u * (row * screen.columns + column));
}

}  // namespace

std::string hexDump(const vpc::VirtualPC& pc, const ScreenGeometry& screen) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    // Four digits and a separator per cell, plus the newline.
    out.reserve(static_cast<size_t>(screen.rows) * (5 * screen.columns + 1));
    for (unsigned row = 0; row < screen.rows; ++row) {
        for (unsigned column = 0; column < screen.columns; ++column) {
            const uint16_t cell = pc.wordAt(screen.segment, cellOffset(screen, row, column));
            if (column != 0) {
                out += ' ';
            }
            // Highest digit first: 1F41h prints as "1F41".
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += digits[(cell >> shift) & 0xF];
            }
        }
        out += '\n';
    }
    return out;
}

std::string textDump(const vpc::VirtualPC& pc, const ScreenGeometry& screen) {
    std::string out;
    for (unsigned row = 0; row < screen.rows; ++row) {
        for (unsigned column = 0; column < screen.columns; ++column) {
            // The character is the low byte of the word, so it lies at the cell's own offset; the
            // attribute after it is skipped.
            screen::appendCp437AsUtf8(out, pc.byteAt(screen.segment,
                                                      cellOffset(screen, row, column)));
        }
        out += '\n';
    }
    return out;
}

}  // namespace pcscreen::cli
