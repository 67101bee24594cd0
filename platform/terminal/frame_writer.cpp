/*
 * Turns a snapshot of a PC text screen into the escape sequences and UTF-8 text that bring a
 * terminal up to date with it. The writer remembers the cells, pen and cursor position it last
 * sent, and a frame carries only what differs from them. Each changed cell passes through penFor
 * for its look and sgrChange for the shortest switch from the previous look. The returned bytes
 * have to reach the terminal complete and in order, since the next frame builds on them.
 */
#include "platform/terminal/frame_writer.h"

#include "platform/screen/attributes.h"
#include "runtime/cp437.h"

namespace pcscreen::terminal {

namespace {

// PC colour bits are 1 blue, 2 green, 4 red; ANSI ones 1 red, 2 green, 4 blue.
constexpr int8_t ansiColour(uint8_t pc) {
    // Swaps bits 0 and 2 and keeps green: PC 1 (blue) becomes 4, PC 6 (red and green) becomes 3.
    return static_cast<int8_t>(((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2));
}

void addFlag(std::string& params, bool from, bool to, const char* on, const char* off) {
    if (from != to) {
        params += params.empty() ? "" : ";";
        params += to ? on : off;
    }
}

// A negative colour selects the terminal's default, base + 9. With base 30, colour 9 gives 91 if
// the terminal has bright colours, else 31.
void addColour(std::string& params, int8_t from, int8_t to, int base, const TerminalCaps& caps) {
    if (from == to) {
        return;
    }
    params += params.empty() ? "" : ";";
    if (to < 0) {
        params += std::to_string(base + 9);
    } else if (to >= 8 && caps.brightColours()) {
        params += std::to_string(base + 60 + to - 8);
    } else {
        params += std::to_string(base + (to & 7));
    }
}

}  // namespace

Pen penFor(uint8_t attribute, bool monochromeScreen, const TerminalCaps& caps) {
    Pen pen;
    if (monochromeScreen) {
        const screen::MonoLook look = screen::monoLook(attribute);
        pen.bold = look.intense;
        pen.underline = look.underline;
        pen.reverse = look.reverse;
        pen.invisible = look.invisible;
        pen.blink = look.blink;
        return pen;
    }
    const uint8_t fg = screen::foregroundOf(attribute);
    const uint8_t bg = screen::backgroundOf(attribute);
    pen.blink = screen::blinks(attribute);
    if (caps.colours == 0) {
        // No colours: light on dark is plain, anything on a light background reversed.
        pen.bold = (fg & 8) != 0;
        // Foreground 15 on background 1 comes out bold and reversed; equal colours without
        // intensity are hidden instead.
        pen.reverse = bg != 0 && bg != (fg & 7);
        pen.invisible = bg == (fg & 7) && (fg & 8) == 0;
        return pen;
    }
    pen.foreground = static_cast<int8_t>(ansiColour(fg & 7) | (fg & 8));
    pen.background = ansiColour(bg);
    // Without bright colours the intensity bit moves into bold: PC foreground 12 becomes ANSI 1
    // plus bold.
    if (!caps.brightColours()) {
        pen.bold = (fg & 8) != 0;
        pen.foreground = static_cast<int8_t>(pen.foreground & 7);
    }
    return pen;
}

// Right only if the terminal's pen really is `from`. Equal pens give an empty string; going from
// plain to bold with foreground 1 gives ESC[1;31m.
std::string sgrChange(const Pen& from, const Pen& to, const TerminalCaps& caps) {
    std::string params;
    addFlag(params, from.bold, to.bold, "1", "22");
    addFlag(params, from.underline, to.underline, "4", "24");
    addFlag(params, from.blink, to.blink, "5", "25");
    addFlag(params, from.reverse, to.reverse, "7", "27");
    addFlag(params, from.invisible, to.invisible, "8", "28");
    addColour(params, from.foreground, to.foreground, 30, caps);
    addColour(params, from.background, to.background, 40, caps);
    return params.empty() ? "" : "\x1B[" + params + "m";
}

void FrameWriter::moveTo(std::string& out, int row, int column) {
    if (row != cursorRow_ || column != cursorCol_) {
        out += moveCursor(caps_, row, column);
        cursorRow_ = row;
        cursorCol_ = column;
    }
}

std::string FrameWriter::frame(const screen::ScreenSnapshot& screen, int terminalRows,
                               int terminalColumns) {
    std::string out;
    if (terminalRows < screen.rows || terminalColumns < screen.columns) {
        // The message is sent once, not on every frame, while the terminal stays too small.
        if (!tooSmallShown_ || valid_) {
            std::string message = "pcscreen needs a " + std::to_string(screen.columns) + "x" +
                                  std::to_string(screen.rows) + " terminal (this one is " +
                                  std::to_string(terminalColumns) + "x" +
                                  std::to_string(terminalRows) + ")";
            // Cut to one line's width so that it can't wrap.
            if (terminalColumns > 0 && message.size() > static_cast<size_t>(terminalColumns)) {
                message.resize(static_cast<size_t>(terminalColumns));
            }
            out += "\x1B[0m" + caps_.clearScreen + message;
            pen_ = Pen{};
            // Forces a full repaint once the screen fits again.
            valid_ = false;
            tooSmallShown_ = true;
            cursorRow_ = cursorCol_ = -1;
        }
        return out;
    }
    tooSmallShown_ = false;
    const bool whole = !valid_ || screen.rows != rows_ || screen.columns != columns_;
    if (whole) {
        out += "\x1B[0m" + caps_.clearScreen;
        // Pen and cursor must match what the reset and the clear leave behind, as later changes
        // are computed from them.
        pen_ = Pen{};
        cursorRow_ = 0;
        cursorCol_ = 0;
        rows_ = screen.rows;
        columns_ = screen.columns;
        // The zeros are never compared: a whole frame writes every cell, blank ones too.
        cells_.assign(screen.cells.size(), 0);
    }
    for (uint16_t r = 0; r < rows_; ++r) {
        for (uint16_t c = 0; c < columns_; ++c) {
            const size_t i = static_cast<size_t>(r) * columns_ + c;
            const uint16_t cell = screen.cells[i];
            if (!whole && cell == cells_[i]) {
                continue;
            }
            cells_[i] = cell;
            // Sends nothing within a run of changed cells in a row, as printing has already
            // advanced the cursor.
            moveTo(out, r, c);
            const Pen pen = penFor(static_cast<uint8_t>(cell >> 8), screen.monochrome, caps_);
            out += sgrChange(pen_, pen, caps_);
            pen_ = pen;
            runtime::appendCp437AsUtf8(out, static_cast<uint8_t>(cell));
            // In the last column the terminal holds the cursor there with a wrap pending.
            cursorCol_ = c + 1 < columns_ ? c + 1 : -1;
        }
    }
    valid_ = true;
    if (screen.cursorShown) {
        // Comes after the cells, since printing them moves the cursor.
        moveTo(out, screen.cursorRow, screen.cursorCol);
        if (!cursorVisible_ || whole) {
            out += caps_.showCursor;
            cursorVisible_ = true;
        }
    } else if (cursorVisible_ || whole) {
        out += caps_.hideCursor;
        cursorVisible_ = false;
    }
    return out;
}

}  // namespace pcscreen::terminal
