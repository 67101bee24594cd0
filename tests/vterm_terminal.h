// A real terminal emulator (libvterm) for tests: feed it a presenter's output, then read back
// each cell's character, colours and attributes, and the cursor.
#pragma once

#include <vterm.h>

#include <stdint.h>

#include <stdexcept>
#include <string>

#include "host/screen/cp437.h"

namespace pcscreen::testing {

struct DecodedCell {
    uint32_t character = 0;
    int foreground = -1;  // palette index, -1 the default colour
    int background = -1;
    bool bold = false;
    bool underline = false;
    bool blink = false;
    bool reverse = false;
};

// What the presenter should make a terminal show for a cell: its code page 437 character, and
// the PC colours as ANSI ones (bright foregrounds where the terminal has 16 colours, bold where
// it has 8), or the monochrome looks.
inline DecodedCell expectedCell(uint16_t cell, bool monochrome, bool bright) {
    static constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const auto attribute = static_cast<uint8_t>(cell >> 8);
    DecodedCell d;
    d.character = screen::cp437ToUnicode[static_cast<uint8_t>(cell)];
    d.blink = (attribute & 0x80) != 0;
    if (monochrome) {
        const int fg = attribute & 7;
        const int bg = (attribute >> 4) & 7;
        d.bold = (attribute & 8) != 0;
        d.reverse = fg == 0 && bg == 7;
        d.underline = fg == 1 && bg == 0;
        return d;
    }
    const int fg = ansiOfPc[attribute & 7];
    d.background = ansiOfPc[(attribute >> 4) & 7];
    d.foreground = bright ? fg + (attribute & 8) : fg;
    d.bold = !bright && (attribute & 8) != 0;
    return d;
}

class VtermTerminal {
public:
    VtermTerminal(int rows, int columns) : vt_(vterm_new(rows, columns)) {
        if (vt_ == nullptr) {
            throw std::runtime_error("vterm_new failed");
        }
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        callbacks_.settermprop = &VtermTerminal::onTermProp;
        vterm_screen_set_callbacks(screen_, &callbacks_, this);
        vterm_screen_reset(screen_, 1);
    }
    ~VtermTerminal() { vterm_free(vt_); }
    VtermTerminal(const VtermTerminal&) = delete;
    VtermTerminal& operator=(const VtermTerminal&) = delete;

    void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }
    void resize(int rows, int columns) { vterm_set_size(vt_, rows, columns); }

    DecodedCell cell(int row, int column) const {
        VTermScreenCell c{};
        vterm_screen_get_cell(screen_, VTermPos{row, column}, &c);
        DecodedCell d;
        d.character = c.chars[0];
        d.foreground = colourIndex(c.fg, true);
        d.background = colourIndex(c.bg, false);
        d.bold = c.attrs.bold;
        d.underline = c.attrs.underline != 0;
        d.blink = c.attrs.blink;
        d.reverse = c.attrs.reverse;
        return d;
    }

    VTermPos cursor() const {
        VTermPos pos{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
        return pos;
    }
    bool cursorVisible() const { return cursorVisible_; }

private:
    static int colourIndex(const VTermColor& colour, bool foreground) {
        if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
            return -1;
        }
        if (VTERM_COLOR_IS_INDEXED(&colour)) {
            return colour.indexed.idx;
        }
        return -2;  // an RGB colour: the presenter never sends one
    }

    static int onTermProp(VTermProp prop, VTermValue* value, void* user) {
        if (prop == VTERM_PROP_CURSORVISIBLE) {
            static_cast<VtermTerminal*>(user)->cursorVisible_ = value->boolean != 0;
        }
        return 1;
    }

    VTerm* vt_;
    VTermScreen* screen_;
    VTermScreenCallbacks callbacks_{};
    bool cursorVisible_ = true;
};

}  // namespace pcscreen::testing
