/*
 * Turns a snapshot of PC text cells into a short string of terminal bytes that brings the terminal
 * from what it shows to the snapshot. The painter keeps a model of the terminal: the cells shown,
 * the pen in force and the cursor position, with -1 for an unknown cursor or pen attribute. Code
 * that emits bytes must keep this model in step, since later choices are made from it. A frame
 * runs through beginFrame, which may clear, then paintCells by row or span, then placeCursor.
 * Output grows behind a pointer p that is handed from call to call, because making room can move
 * the buffer.
 */
#include "host/terminal/screen_painter.h"

#include <algorithm>
#include <cstring>

#include "host/screen/attributes.h"
#include "host/terminal/terminal_glyphs.h"

namespace pcscreen::terminal {

namespace {

// The longest SGR sequence: five flags and two colours.
constexpr size_t maxSgrBytes = 32;

// What a clear costs beside the cells it saves writing: its SGR and the clear itself.
constexpr size_t clearBytes = 16;

// Characters that show nothing: space (20h) and code 00h, which shows as a space.
constexpr bool isBlank(uint16_t cell) {
    // The mask leaves out bit 5, the one bit in which 20h and 00h differ, and the whole high byte,
    // so the attribute has no say.
    return (cell & 0xDF) == 0;
}

// PC colour bits are 1 blue, 2 green, 4 red; ANSI ones 1 red, 2 green, 4 blue.
constexpr int8_t ansiColour(uint8_t pc) {
    // Swaps bits 0 and 2 and keeps bit 1: PC 1 (blue) becomes 4, PC 4 (red) becomes 1, PC 6 (red
    // and green) becomes 3.
    return static_cast<int8_t>(((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2));
}

// A parameter of at most three digits and its separator.
// Inlined into writeSgr: as calls they cost more than their work.
[[gnu::always_inline]] inline char* addParameter(char* p, unsigned value) {
    if (value >= 100) {
        *p++ = static_cast<char>('0' + value / 100);
    }
    // Tests the whole value, not the rest after the hundreds, so that 107 keeps its middle zero.
    if (value >= 10) {
        *p++ = static_cast<char>('0' + value / 10 % 10);
    }
    *p++ = static_cast<char>('0' + value % 10);
    *p++ = ';';
    return p;
}

// SGR has separate codes for switching a flag on and off, so a changed flag needs no reset of the
// others.
[[gnu::always_inline]] inline char* addFlag(char* p, bool from, bool to, unsigned on,
                                            unsigned off) {
    return from == to ? p : addParameter(p, to ? on : off);
}

// A negative colour is the terminal's default; base is 30 for the foreground and 40 for the
// background.
[[gnu::always_inline]] inline char* addColour(char* p, int8_t from, int8_t to, unsigned base,
                                              bool bright) {
    if (from == to) {
        return p;
    }
    // 39 and 49 select the default colours.
    if (to < 0) {
        return addParameter(p, base + 9);
    }
    // Bright colours have a range of their own, 60 above the base: foreground 12 gives 30 + 60 + 4
    // = 94.
    if (to >= 8 && bright) {
        return addParameter(p, base + 60 + static_cast<unsigned>(to - 8));
    }
    // Without bright colours bit 3 is dropped here; penFor has then put the intensity into bold.
    return addParameter(p, base + static_cast<unsigned>(to & 7));
}

// Writes the SGR sequence from one pen to another at p (nothing when they are equal).
char* writeSgr(char* p, const Pen& from, const Pen& to, bool bright) {
    char* const start = p;
    *p++ = '\x1B';
    *p++ = '[';
    p = addFlag(p, from.bold, to.bold, 1, 22);
    p = addFlag(p, from.underline, to.underline, 4, 24);
    p = addFlag(p, from.blink, to.blink, 5, 25);
    p = addFlag(p, from.reverse, to.reverse, 7, 27);
    p = addFlag(p, from.invisible, to.invisible, 8, 28);
    p = addColour(p, from.foreground, to.foreground, 30, bright);
    p = addColour(p, from.background, to.background, 40, bright);
    // No parameter was added. Sending the bare introducer with an m would be a full reset, so the
    // two bytes are taken back.
    if (p == start + 2) {
        return start;
    }
    // The last parameter left a separator behind, which becomes the final byte: bold and colour 4
    // from a default pen give 1;34m after the introducer.
    p[-1] = 'm';
    return p;
}

}  // namespace

// Maps a PC attribute byte to what the terminal can show. On a monochrome screen the look comes
// from monoLook and the colours stay as Pen sets them; otherwise the result depends on how many
// colours the terminal has.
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
        // 07h stays plain and 70h is reversed. Equal colours are left to the next line: 11h is
        // invisible, while 19h, with its intensity bit, is shown bold.
        pen.reverse = bg != 0 && bg != (fg & 7);
        pen.invisible = bg == (fg & 7) && (fg & 8) == 0;
        return pen;
    }
    // The intensity bit is kept beside the converted colour: PC 9, bright blue, becomes 4 | 8 =
    // 12.
    pen.foreground = static_cast<int8_t>(ansiColour(fg & 7) | (fg & 8));
    pen.background = ansiColour(bg);
    // With eight colours the intensity moves to bold and the foreground is cut to 0-7, so 12
    // becomes bold 4.
    if (!caps.brightColours()) {
        pen.bold = (fg & 8) != 0;
        pen.foreground = static_cast<int8_t>(pen.foreground & 7);
    }
    return pen;
}

// Gives an empty string when the pens are equal, since writeSgr then returns its start.
std::string sgrChange(const Pen& from, const Pen& to, const TerminalCaps& caps) {
    char sgr[maxSgrBytes];
    return std::string(sgr, writeSgr(sgr, from, to, caps.brightColours()));
}

// Works out in advance what painting looks up for a cell: the pen and erasability of the 256
// attributes in both modes, and the glyph bytes of the 256 characters. The loop variable serves as
// attribute and as character code. The worst-case sizes at the end let paintCells reserve room
// once for a row instead of checking at each write.
ScreenPainter::ScreenPainter(const TerminalCaps& caps) : caps_(caps) {
    for (unsigned a = 0; a < 256; ++a) {
        pens_[0][a] = penFor(static_cast<uint8_t>(a), false, caps_);
        pens_[1][a] = penFor(static_cast<uint8_t>(a), true, caps_);
        // An erase fills cells with the pen's background (with bce; else with the default one)
        // and nothing else: no underline, no reverse. Bold and blink do not show on a blank.
        for (int mono = 0; mono < 2; ++mono) {
            const Pen& pen = pens_[mono][a];
            erasable_[mono][a] =
                !pen.underline && !pen.reverse && (caps_.backColourErase || pen.background < 0);
        }
        std::string glyph = glyphFor(static_cast<uint8_t>(a), caps_);
        if (glyph.size() > sizeof glyphs_[a].bytes) {
            glyph = "?";  // an alternate set switched by escapes too long to be worth it
        }
        Glyph& g = glyphs_[a];
        std::memcpy(g.bytes, glyph.data(), glyph.size());
        g.length = static_cast<uint8_t>(glyph.size());
    }
    // A move is never longer than cup, or than cr and cuf together, or eight glyphs.
    size_t move = 8 * sizeof(Glyph::bytes);
    for (const EscapeTemplate* t : {&caps_.cursorTo, &caps_.right, &caps_.left, &caps_.down,
                                    &caps_.up, &caps_.toColumn, &caps_.toRow}) {
        // A template the terminal lacks counts as zero and so leaves the maximum alone.
        move = std::max(move, t->usable() ? t->longest() : 0);
    }
    const size_t erase = std::max(caps_.clearToLineEnd.size(),
                                  caps_.eraseCells.usable() ? caps_.eraseCells.longest() : 0);
    // A lower bound that lets erasableRun turn down short runs cheaply. With no way to erase it
    // stays SIZE_MAX, which no run exceeds.
    shortestErase_ = caps_.clearToLineEnd.empty() ? SIZE_MAX : caps_.clearToLineEnd.size();
    if (caps_.eraseCells.usable() && caps_.right.usable()) {
        shortestErase_ =
            std::min(shortestErase_, caps_.eraseCells.length(1) + caps_.right.length(1));
    }
    // The most one cell can take: a carriage return and a move, a change of pen, then either an
    // erase or a glyph. A new kind of output in paintCells must be counted here, or the row's
    // reservation falls short.
    cellBytes_ = caps_.carriageReturn.size() + move + maxSgrBytes + std::max(erase, sizeof(Glyph));
}

// Moves the output to a larger buffer and returns the place in it that corresponds to p. The old
// buffer is freed, so the caller must go on with the returned pointer. Doubling keeps repeated
// growth from copying the output again and again.
char* ScreenPainter::grow(char* p, size_t bytes) {
    const size_t used = static_cast<size_t>(p - buffer_.get());
    const size_t size = std::max(2 * static_cast<size_t>(end_ - buffer_.get()), used + bytes);
    std::unique_ptr<char[]> grown(new char[size]);
    // Before the first allocation there is nothing to copy, and memcpy must not be given a null
    // pointer.
    if (used != 0) {
        std::memcpy(grown.get(), buffer_.get(), used);
    }
    buffer_ = std::move(grown);
    end_ = buffer_.get() + size;
    return buffer_.get() + used;
}

// Appends text whose length the row's reservation may not cover. It asks for a further rowBytes_
// beyond the text, so that paintCells can go on unchecked after a call in the middle of a row.
char* ScreenPainter::put(char* p, const std::string& text) {
    p = room(p, text.size() + rowBytes_);
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// Compares the byte counts of the ways to reach the cell and returns the cheapest; moveTo writes
// it. Absolute addressing is the starting point, and another way must be strictly shorter to
// replace it. A null line rules out moving by rewriting cells.
ScreenPainter::Move ScreenPainter::shortestMove(int row, int column, const uint16_t* line) const {
    Move move = Move::address;
    const auto r = static_cast<unsigned>(row);
    const auto c = static_cast<unsigned>(column);
    // Without a cup template the move is tiparm's, of unknown length: any other way is taken.
    size_t best = caps_.cursorTo.usable() ? caps_.cursorTo.length(r, c) : SIZE_MAX;
    const auto consider = [&](Move m, const EscapeTemplate& t, unsigned n, size_t extra = 0) {
        if (t.usable() && t.length(n) + extra < best) {
            best = t.length(n) + extra;
            move = m;
        }
    };
    // Relative moves need a known start; without one only the absolute address will do.
    if (cursorRow_ < 0 || cursorCol_ < 0) {
        return move;
    }
    const auto fromRow = static_cast<unsigned>(cursorRow_);
    const auto fromCol = static_cast<unsigned>(cursorCol_);
    const bool cr = !caps_.carriageReturn.empty();
    if (r == fromRow) {
        if (c > fromCol) {
            consider(Move::right, caps_.right, c - fromCol);
            // The limit of eight cells matches the eight glyphs allowed for a move in cellBytes_.
            // With one-byte glyphs, going two cells right costs 2 bytes this way, less than a
            // cursor sequence of 4.
            if (line != nullptr && c - fromCol <= 8) {
                const size_t bytes = bytesToWriteOver(line, fromCol, c, best);
                if (bytes < best) {
                    best = bytes;
                    move = Move::over;
                }
            }
        } else {
            consider(Move::left, caps_.left, fromCol - c);
            if (cr && c == 0 && caps_.carriageReturn.size() < best) {
                best = caps_.carriageReturn.size();
                move = Move::carriage;
            }
            // Going back to the margin and then right can be shorter than going left when the
            // target is near column 0.
            if (cr && c != 0) {
                consider(Move::carriageRight, caps_.right, c, caps_.carriageReturn.size());
            }
        }
        consider(Move::column, caps_.toColumn, c);
    } else if (c == fromCol) {
        consider(Move::row, caps_.toRow, r);
        consider(r > fromRow ? Move::down : Move::up, r > fromRow ? caps_.down : caps_.up,
                 r > fromRow ? r - fromRow : fromRow - r);
    }
    return move;
}

size_t ScreenPainter::bytesToWriteOver(const uint16_t* line, unsigned from, unsigned to,
                                       size_t best) const {
    // Only cells in the pen: writing any other would need a change of pen and back.
    size_t bytes = 0;
    // A cell in another pen sets the sum to SIZE_MAX, which also ends the loop; otherwise it stops
    // once the sum reaches best. An unknown pen, -1, matches no cell.
    for (unsigned i = from; i < to && bytes < best; ++i) {
        const bool inPen = (line[i] >> 8) == penAttribute_;
        bytes = inPen ? bytes + glyphs_[line[i] & 0xFF].length : SIZE_MAX;
    }
    return bytes;
}

// Writes the move that shortestMove picked and records the new position. If the old position is
// unknown, fromRow or fromCol is a wrapped -1, but then the address case is taken, which uses
// neither.
char* ScreenPainter::moveTo(char* p, int row, int column, const uint16_t* line) {
    const auto r = static_cast<unsigned>(row);
    const auto c = static_cast<unsigned>(column);
    const auto fromRow = static_cast<unsigned>(cursorRow_);
    const auto fromCol = static_cast<unsigned>(cursorCol_);
    switch (shortestMove(row, column, line)) {
    case Move::address:
        // The fallback's length is not part of cellBytes_, so it goes through put, which makes
        // room for it.
        p = caps_.cursorTo.usable() ? caps_.cursorTo.write(p, r, c)
                                    : put(p, moveCursor(caps_, row, column));
        break;
    case Move::right:
        p = caps_.right.write(p, c - fromCol);
        break;
    case Move::left:
        p = caps_.left.write(p, fromCol - c);
        break;
    case Move::carriage:
        p = put(p, caps_.carriageReturn);
        break;
    case Move::carriageRight:
        p = caps_.right.write(put(p, caps_.carriageReturn), c);
        break;
    case Move::column:
        p = caps_.toColumn.write(p, c);
        break;
    case Move::row:
        p = caps_.toRow.write(p, r);
        break;
    case Move::down:
        p = caps_.down.write(p, r - fromRow);
        break;
    case Move::up:
        p = caps_.up.write(p, fromRow - r);
        break;
    case Move::over:
        // These cells already show what the line holds, so writing them again changes nothing on
        // the screen and the stored cells need no update.
        for (unsigned i = fromCol; i < c; ++i) {
            p = putGlyph(p, line[i]);
        }
        break;
    }
    // Recorded after the switch, because shortestMove and putGlyph's loop work from the old
    // position.
    cursorRow_ = row;
    cursorCol_ = column;
    return p;
}

// Sends the difference between the pens. Two attributes with the same pen send nothing, yet
// penAttribute_ still changes, so later cells compare equal without a look at the pens.
char* ScreenPainter::setPen(char* p, int attribute, const Pen* pens) {
    const Pen& pen = pens[attribute];
    p = writeSgr(p, pen_, pen, caps_.brightColours());
    pen_ = pen;
    penAttribute_ = attribute;
    return p;
}

// Counts the rows that differ from what the terminal shows. Given spans, it compares just the rows
// they name.
unsigned ScreenPainter::changedRows(const screen::ScreenSnapshot& screen,
                                    const std::vector<screen::CellSpan>* changed) const {
    const size_t rowBytes = columns_ * sizeof(uint16_t);
    const auto differs = [&](size_t row) {
        const size_t first = row * columns_;
        return std::memcmp(screen.cells.data() + first, cells_.data() + first, rowBytes) != 0;
    };
    unsigned rows = 0;
    if (changed == nullptr) {
        for (size_t r = 0; r < rows_; ++r) {
            rows += differs(r);
        }
        return rows;
    }
    int last = -1;
    for (const screen::CellSpan& span : *changed) {
        // Counts a row once if its spans stand together in the list; a row that came back later
        // would be counted again.
        if (span.row != last) {
            last = span.row;
            rows += differs(span.row);
        }
    }
    return rows;
}

// Decides whether clearing the screen first saves output. Returns the cell the clear leaves
// everywhere, a space in the best attribute, or -1 for no clear.
int ScreenPainter::clearValue(const screen::ScreenSnapshot& screen,
                              const std::vector<screen::CellSpan>* spans, bool whole) const {
    const size_t total = screen.cells.size();
    const uint16_t* const now = screen.cells.data();
    // A clear is considered when more than half the rows changed: of 25 rows, 12 are too few and
    // 13 enough.
    if (!whole && changedRows(screen, spans) * 2 <= rows_) {
        return -1;
    }
    // Spaces counted by attribute.
    uint32_t spaces[256] = {};
    size_t changed = total;
    if (whole) {
        for (size_t i = 0; i < total; ++i) {
            // Code 00h is not counted, though it looks blank: the clear is recorded as spaces, so
            // such a cell would still differ and be written.
            if ((now[i] & 0xFF) == ' ') {
                ++spaces[now[i] >> 8];
            }
        }
    } else {
        changed = 0;
        for (size_t i = 0; i < total; ++i) {
            changed += now[i] != cells_[i];
            if ((now[i] & 0xFF) == ' ') {
                ++spaces[now[i] >> 8];
            }
        }
    }
    const bool* const erasable = erasable_[screen.monochrome ? 1 : 0];
    int best = -1;
    for (int a = 0; a < 256; ++a) {
        // On a tie the lowest attribute wins. Attributes whose pen an erase cannot reproduce are
        // passed over.
        if (erasable[a] && (best < 0 || spaces[a] > spaces[best])) {
            best = a;
        }
    }
    // After the clear, the cells that are not such spaces must be written. With 2000 cells of
    // which 1900 are spaces in one attribute, that is 100 + 16 = 116, so the clear pays from 117
    // changed cells on.
    if (best < 0 || total - spaces[best] + clearBytes >= changed) {
        return -1;
    }
    return best << 8 | ' ';
}

// Returns how many equal cells from column on are worth erasing, or 0 if writing them is no
// longer. A blank is reckoned at one byte. The caller must have checked that the cell is blank and
// its attribute erasable. The run may go past the caller's span, up to the end of the line.
uint16_t ScreenPainter::erasableRun(const uint16_t* line, uint16_t column, bool& toLineEnd) const {
    uint16_t end = column;
    while (end < columns_ && line[end] == line[column]) {
        ++end;
    }
    const auto n = static_cast<uint16_t>(end - column);
    if (n <= shortestErase_) {
        return 0;
    }
    toLineEnd = end == columns_ && !caps_.clearToLineEnd.empty();
    if (toLineEnd) {
        return n > caps_.clearToLineEnd.size() ? n : 0;
    }
    if (!caps_.eraseCells.usable()) {
        return 0;
    }
    // Past an erase the cursor is still at its start: count the move past it.
    const size_t past = caps_.right.usable() ? caps_.right.length(n) : caps_.cursorTo.longest();
    // If erasing 20 cells and moving past them take 5 bytes each, 20 > 10 and the run is erased;
    // with 8 cells at 4 bytes each, 8 > 8 fails and they are written.
    return n > caps_.eraseCells.length(n) + past ? n : 0;
}

std::string tooSmallMessage(const std::string& application, int neededRows, int neededColumns,
                            int terminalRows, int terminalColumns) {
    const std::string needed = std::to_string(neededColumns) + "x" + std::to_string(neededRows);
    const std::string is = std::to_string(terminalColumns) + "x" + std::to_string(terminalRows);
    // The longest that fits the width, down to the size alone.
    const std::string forms[] = {
        (application.empty() ? "This program" : application) + " needs a " + needed +
            " terminal (this one is " + is + ")",
        "needs a " + needed + " terminal (is " + is + ")",
        "needs " + needed,
        needed,
    };
    for (const std::string& form : forms) {
        // At a width of 10 the 11 characters of "needs 80x25" do not fit, so "80x25" is returned.
        if (form.size() <= static_cast<size_t>(terminalColumns)) {
            return form;
        }
    }
    // Narrower than the size itself: three columns get "80x", none get an empty string.
    return needed.substr(0, static_cast<size_t>(terminalColumns > 0 ? terminalColumns : 0));
}

// Without a list of changes the rows are found by comparing the whole snapshot with the stored
// cells.
std::string ScreenPainter::paint(const screen::ScreenSnapshot& screen, int terminalRows,
                                 int terminalColumns) {
    return paint(screen, nullptr, terminalRows, terminalColumns);
}

// Returns the bytes for one frame. The spans in changed must cover the cells that differ and come
// in order of row and column, since cells outside them are not looked at unless the frame is whole
// or cleared.
std::string ScreenPainter::paint(const screen::ScreenSnapshot& screen,
                                 const std::vector<screen::CellSpan>* changed, int terminalRows,
                                 int terminalColumns) {
    if (terminalRows < screen.rows || terminalColumns < screen.columns) {
        return tooSmallFrame(screen, terminalRows, terminalColumns);
    }
    tooSmallShown_ = false;
    // Set before the first put, which adds it to its own reservation.
    rowBytes_ = cellBytes_ * screen.columns;
    char* p = room(buffer_.get(), rowBytes_ + 64);
    // Nothing known about the terminal's contents can be used after a message frame or a change of
    // size.
    const bool whole = !valid_ || screen.rows != rows_ || screen.columns != columns_;
    bool writeAll = whole;
    bool cleared = false;
    p = beginFrame(p, screen, changed, whole, writeAll, cleared);
    // After a clear any cell may differ from what the terminal shows.
    if (changed == nullptr || writeAll || cleared) {
        const size_t rowBytes = columns_ * sizeof(uint16_t);
        for (uint16_t r = 0; r < rows_; ++r) {
            const size_t first = static_cast<size_t>(r) * columns_;
            if (writeAll ||
                std::memcmp(screen.cells.data() + first, cells_.data() + first, rowBytes) != 0) {
                uint16_t column = 0;
                p = paintCells(p, screen, r, column, columns_, writeAll);
            }
        }
    } else {
        // An erase may reach past its span: the next span of the row starts after it.
        int row = -1;
        uint16_t column = 0;
        for (const screen::CellSpan& span : *changed) {
            if (span.row != row) {
                row = span.row;
                column = 0;
            }
            // If an erase from a span 10-20 ran on to column 40, a next span 30-50 starts at 40,
            // and one of 30-35 has nothing left to do.
            column = std::max(column, span.first);
            p = paintCells(p, screen, span.row, column, span.end, false);
        }
    }
    valid_ = true;
    p = placeCursor(p, screen, whole);
    return std::string(buffer_.get(), p);
}

std::string ScreenPainter::tooSmallFrame(const screen::ScreenSnapshot& screen, int terminalRows,
                                         int terminalColumns) {
    // The message is already on the screen and no frame has replaced it.
    if (tooSmallShown_ && !valid_) {
        return {};
    }
    const std::string message =
        tooSmallMessage(application_, screen.rows, screen.columns, terminalRows, terminalColumns);
    // The model must match the reset and the clear sent below. Clearing valid_ makes the next
    // frame that fits a whole one, and the cursor's place after the message counts as unknown.
    pen_ = Pen{};
    penAttribute_ = -1;
    valid_ = false;
    tooSmallShown_ = true;
    cursorRow_ = cursorCol_ = -1;
    return "\x1B[0m" + caps_.clearScreen + message;
}

// Brings the model up to date for the frame and emits a clear if the frame is whole or a clear
// pays. It turns writeAll off when the cleared cells can serve as the basis for comparison, and
// sets cleared so that paint looks at all rows and not just the spans.
char* ScreenPainter::beginFrame(char* p, const screen::ScreenSnapshot& screen,
                                const std::vector<screen::CellSpan>* changed, bool whole,
                                bool& writeAll, bool& cleared) {
    if (whole) {
        rows_ = screen.rows;
        columns_ = screen.columns;
        cells_.assign(screen.cells.size(), 0);
    }
    if (screen.monochrome != monochrome_) {
        monochrome_ = screen.monochrome;
        // The same attribute has a different pen in the other mode. pen_ stays, as it still
        // describes the terminal's state.
        penAttribute_ = -1;
    }
    // A whole frame writes every cell, unless the clear leaves cells as they should be.
    const int clearTo = clearValue(screen, changed, whole);
    if (!whole && clearTo < 0) {
        return p;
    }
    if (whole) {
        // The terminal's pen is unknown at a whole frame, so a full reset gives the differences
        // sent later a known start.
        p = put(p, "\x1B[0m");
        pen_ = Pen{};
        penAttribute_ = -1;
    }
    if (clearTo >= 0) {
        // The pen must be set before the clear is sent: a terminal with back colour erase fills
        // the screen with the background then in force.
        p = setPen(p, clearTo >> 8, pens_[monochrome_ ? 1 : 0]);
        std::fill(cells_.begin(), cells_.end(), static_cast<uint16_t>(clearTo));
        writeAll = false;
        cleared = true;
    }
    p = put(p, caps_.clearScreen);
    // The clear also homes the cursor, so the first cell needs no move.
    cursorRow_ = 0;
    cursorCol_ = 0;
    return p;
}

// Writes the cells of row r from column up to end that differ from the stored ones, or all of them
// with writeAll, and stores what it wrote. On return column is the first cell not dealt with,
// which can lie past end after an erase.
char* ScreenPainter::paintCells(char* p, const screen::ScreenSnapshot& screen, uint16_t r,
                                uint16_t& column, uint16_t end, bool writeAll) {
    const uint16_t columns = columns_;
    const uint16_t* const now = screen.cells.data() + static_cast<size_t>(r) * columns;
    uint16_t* const was = cells_.data() + static_cast<size_t>(r) * columns;
    const Pen* const pens = pens_[monochrome_ ? 1 : 0];
    const bool* const erasable = erasable_[monochrome_ ? 1 : 0];
    p = room(p, rowBytes_);
    // The cursor column and the pen's attribute stay in locals, handed over to the member
    // functions called: stores to the output would otherwise reload them every cell.
    int cursorCol = r == cursorRow_ ? cursorCol_ : -1;
    int penAttribute = penAttribute_;
    uint16_t c = column;
    for (; c < end; ++c) {
        const uint16_t cell = now[c];
        if (!writeAll && cell == was[c]) {
            continue;
        }
        const int attribute = cell >> 8;
        bool toLineEnd = false;
        const uint16_t run =
            isBlank(cell) && c + 1 < columns && now[c + 1] == cell && erasable[attribute]
                ? erasableRun(now, c, toLineEnd)
                : 0;
        if (c != cursorCol) {
            // moveTo reads the member, so the local column is handed back first. If the cursor is
            // still in another row, the member holds its column there and must be left alone.
            if (cursorRow_ == r) {
                cursorCol_ = cursorCol;
            }
            p = moveTo(p, r, c, now);
            cursorCol = c;
        }
        // Comes after the move, which may rewrite cells in the old pen, and before the erase,
        // which fills with the new background.
        if (attribute != penAttribute) {
            p = setPen(p, attribute, pens);
            penAttribute = attribute;
        }
        if (run != 0) {
            // The cursor stays where the erase began.
            p = toLineEnd ? put(p, caps_.clearToLineEnd) : caps_.eraseCells.write(p, run);
            std::fill(was + c, was + c + run, cell);
            // The loop's own step leads past the run: 20 cells from column 10 set c to 29, and the
            // next turn looks at 30. The local cursor column still says 10, so the next cell
            // written is preceded by a move.
            c = static_cast<uint16_t>(c + run - 1);
            continue;
        }
        was[c] = cell;
        p = putGlyph(p, cell);
        cursorCol = c + 1;
    }
    column = c;
    // If nothing was written in this row the cursor is still elsewhere, and its column must not be
    // overwritten.
    if (cursorRow_ == r) {
        // Past the last column the terminal holds the cursor there with a wrap pending.
        cursorCol_ = cursorCol < columns ? cursorCol : -1;
    }
    return p;
}

// Ends the frame with the cursor's place and visibility. A whole frame sends the visibility even
// if the model says it is right. A hidden cursor is left where painting ended, as the model still
// knows the spot.
char* ScreenPainter::placeCursor(char* p, const screen::ScreenSnapshot& screen, bool whole) {
    p = room(p, cellBytes_ + caps_.showCursor.size() + caps_.hideCursor.size());
    if (!screen.cursorShown) {
        if (cursorVisible_ || whole) {
            p = put(p, caps_.hideCursor);
            cursorVisible_ = false;
        }
        return p;
    }
    if (screen.cursorRow != cursorRow_ || screen.cursorCol != cursorCol_) {
        // The null line leaves out moving by rewriting cells, so no glyph is sent here.
        p = moveTo(p, screen.cursorRow, screen.cursorCol, nullptr);
    }
    if (!cursorVisible_ || whole) {
        p = put(p, caps_.showCursor);
        cursorVisible_ = true;
    }
    return p;
}

}  // namespace pcscreen::terminal
