// A real terminal emulator (libvterm) for tests: feed it a presenter's output, then read back
// each cell's character, colours and attributes, and the cursor.
#pragma once

#include <vterm.h>

#include <stdexcept>
#include <string>

namespace pcscreen::testing {

struct DecodedCell {
    uint32_t character = 0;
    int foreground = -1;   // palette index, -1 the default colour
    int background = -1;
    bool bold = false;
    bool underline = false;
    bool blink = false;
    bool reverse = false;
};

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
        return -2;   // an RGB colour: the presenter never sends one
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
