// Paints screen snapshots on a terminal: turns each into the output that brings the terminal from
// the last one it painted to this one. It sends only the cells that changed since, each colour
// change as one SGR sequence carrying only what differs from the pen the terminal holds; it never
// resets the pen at the end of a frame.
#pragma once

#include <stdint.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/screen/screen_snapshot.h"
#include "host/terminal/terminal_caps.h"

namespace pcscreen::terminal {

// The terminal's drawing state. Colours are ANSI indexes (1 red, 2 green, 4 blue), -1 the
// terminal's default.
struct Pen {
    int8_t foreground = -1;
    int8_t background = -1;
    bool bold = false;
    bool blink = false;
    bool underline = false;
    bool reverse = false;
    bool invisible = false;

    bool operator==(const Pen&) const = default;
};

// The pen that shows an attribute byte: 16 foreground colours (bright ones as bold where the
// terminal has only 8), 8 background colours and blink; on a monochrome screen the MDA's looks
// in the terminal's default colours; on a terminal without colours the nearest attributes.
Pen penFor(uint8_t attribute, bool monochromeScreen, const TerminalCaps& caps);

// The SGR sequence that turns pen from into pen to; empty when they are equal.
std::string sgrChange(const Pen& from, const Pen& to, const TerminalCaps& caps);

// The one line that a terminal too small for the screen shows: the size needed, in the longest
// wording that fits the terminal's width, naming the application ("This program" when the name
// is empty).
std::string tooSmallMessage(const std::string& application, int neededRows, int neededColumns,
                            int terminalRows, int terminalColumns);

class ScreenPainter {
public:
    explicit ScreenPainter(const TerminalCaps& caps);

    // Output that brings a terminal of the given size from the last frame to this one. A terminal
    // smaller than the screen gets a one-line message with the size needed instead; the next
    // frame that fits redraws everything.
    std::string paint(const screen::ScreenSnapshot& screen, int terminalRows, int terminalColumns);
    // The same, told that only the cells in changed (row by row, in order) may differ from the
    // last frame painted, so that the rest is not compared; null: any cell may.
    std::string paint(const screen::ScreenSnapshot& screen,
                      const std::vector<screen::CellSpan>* changed, int terminalRows,
                      int terminalColumns);

    // The application that the message below the smallest size names.
    void setApplication(const std::string& name) { application_ = name; }

    // Forget what the terminal shows (after it was cleared or resized): the next frame is whole.
    void invalidate() {
        valid_ = false;
        tooSmallShown_ = false;
    }

private:
    // A character's bytes (UTF-8, or an alternate character between its on and off), copied
    // whole and then counted.
    struct Glyph {
        char bytes[15];
        uint8_t length;
    };

    // Grows the output buffer so that bytes more fit after p; returns p in the grown buffer.
    char* room(char* p, size_t bytes) {
        return static_cast<size_t>(end_ - p) >= bytes ? p : grow(p, bytes);
    }
    char* grow(char* p, size_t bytes);
    char* putGlyph(char* p, uint16_t cell) const {
        const Glyph& glyph = glyphs_[cell & 0xFF];
        std::memcpy(p, &glyph, sizeof glyph);
        return p + glyph.length;
    }
    // Text of any length; the room a row needs stays free after it.
    char* put(char* p, const std::string& text);
    // The ways of moving the cursor: cup, cuf, cub, cr, cr and cuf, hpa, vpa, cud, cuu, or
    // writing the cells passed over again.
    enum class Move { address, right, left, carriage, carriageRight, column, row, down, up, over };
    // The shortest way there that the terminal has; line, when not null, holds the row's cells
    // as the terminal now shows them, so that a few of them may be written again instead.
    char* moveTo(char* p, int row, int column, const uint16_t* line);
    Move shortestMove(int row, int column, const uint16_t* line) const;
    // The bytes of writing line's cells from to to again, or SIZE_MAX when one is not in the
    // pen; counting stops at best.
    size_t bytesToWriteOver(const uint16_t* line, unsigned from, unsigned to, size_t best) const;
    char* setPen(char* p, int attribute, const Pen* pens);
    // The space (in an attribute) that a frame is best begun with by clearing the screen to it,
    // or -1: when most of the screen changes and more of it would be written without the clear
    // than with it.
    int clearValue(const screen::ScreenSnapshot& screen, const std::vector<screen::CellSpan>* spans,
                   bool whole) const;
    // How many rows differ from the last frame: all of them, or those of the spans.
    unsigned changedRows(const screen::ScreenSnapshot& screen,
                         const std::vector<screen::CellSpan>* changed) const;
    // The steps of a frame: the message of a terminal too small for the screen; the new size,
    // looks and clear; the changed cells of a row (all of them with writeAll); the cursor.
    std::string tooSmallFrame(const screen::ScreenSnapshot& screen, int terminalRows,
                              int terminalColumns);
    char* beginFrame(char* p, const screen::ScreenSnapshot& screen,
                     const std::vector<screen::CellSpan>* changed, bool whole, bool& writeAll,
                     bool& cleared);
    // Cells of row from column to end; column is left past the last one painted or erased.
    char* paintCells(char* p, const screen::ScreenSnapshot& screen, uint16_t row, uint16_t& column,
                     uint16_t end, bool writeAll);
    char* placeCursor(char* p, const screen::ScreenSnapshot& screen, bool whole);
    // How many cells of blanks from column on, all the same, are cheaper erased than written
    // (0 when they are not); toLineEnd when they reach the end of the row.
    uint16_t erasableRun(const uint16_t* line, uint16_t column, bool& toLineEnd) const;

    TerminalCaps caps_;
    std::string application_;
    Pen pens_[2][256];       // by attribute: [0] colour screens, [1] monochrome
    bool erasable_[2][256];  // a blank in this attribute looks like an erased cell
    Glyph glyphs_[256];
    size_t cellBytes_ = 0;            // the most one cell can need: a move, an SGR and a glyph
    size_t rowBytes_ = 0;             // and a row of them
    size_t shortestErase_ = 0;        // runs of blanks up to this long are written, not erased
    std::unique_ptr<char[]> buffer_;  // the frame's output, not cleared between frames
    char* end_ = nullptr;

    bool valid_ = false;
    bool tooSmallShown_ = false;
    uint16_t rows_ = 0;
    uint16_t columns_ = 0;
    std::vector<uint16_t> cells_;
    Pen pen_;
    int penAttribute_ = -1;    // the attribute pen_ shows in the current looks; -1 none
    bool monochrome_ = false;  // the looks pens were last taken from
    int cursorRow_ = -1;       // where the terminal's cursor is; -1 when unknown
    int cursorCol_ = -1;
    bool cursorVisible_ = true;
};

}  // namespace pcscreen::terminal
