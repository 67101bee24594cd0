/*
 * Puts three terminal libraries behind one interface, so that a benchmark can drive them alike.
 * Each side takes a whole screen of cells in put, passes on only what differs from what it holds,
 * and leaves the output to present. A forget between the two makes that present a full repaint.
 * The factories return null for an ncurses or termbox side that did not open, so callers get only
 * sides that can be used.
 */
#include "bench/presenter_sides.h"

#include <termbox.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/curses_cells.h"
#include "host/screen/cp437.h"
#include "host/screen/screen_mirror.h"
#include "host/terminal/screen_painter.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::bench {

namespace {

// write may take only part of the bytes, so the loop goes on from where the last call stopped. An
// error or a count of 0 ends it with the rest unsent.
void writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<size_t>(n);
    }
}

class PcscreenSide final : public Side {
public:
    PcscreenSide(const terminal::TerminalCaps& caps, const ScreenSize& size, int fd)
        : pc_(configOf(size)), painter_(caps), size_(size), fd_(fd) {
        pc_.setObserved(false);  // as a session runs
        // The cursor parked off the screen: hidden, as the peers are told to keep it.
        pc_.setWord(bios::dataSegment, bios::cursorPositions, 0xFF00);
    }
    void put(const std::vector<uint16_t>& cells) override {
        for (size_t i = 0; i < cells.size(); ++i) {
            // Two bytes a cell, so the offset fits 16 bits up to 32768 cells; a screen of 60x200
            // ends at offset 23998.
            const auto offset = static_cast<uint16_t>(2 * i);
            if (pc_.wordAt(pc_.textSegment(), offset) != cells[i]) {
                platform::pokeWord(pc_.textSegment(), offset, cells[i]);
            }
        }
    }
    void forget() override { painter_.invalidate(); }
    void present() override {
        // The mirror is updated first, because paint takes both the screen and the record of what
        // changed from it.
        mirror_.update(pc_);
        writeAll(fd_,
                 painter_.paint(mirror_.screen(), mirror_.changed(), size_.rows, size_.columns));
    }

private:
    // Static and given the size, because pc_ is declared before size_ and so is built while size_
    // is not yet set.
    static vpc::Config configOf(const ScreenSize& size) {
        vpc::Config config;
        config.rows = static_cast<uint16_t>(size.rows);
        config.columns = static_cast<uint16_t>(size.columns);
        return config;
    }

    vpc::VirtualPC pc_;
    screen::ScreenMirror mirror_;
    terminal::ScreenPainter painter_;
    ScreenSize size_;
    // Not owned: the caller closes it.
    int fd_;
};

class NcursesSide final : public Side {
public:
    NcursesSide(const ScreenSize& size, int fd) : size_(size) {
        // ncurses takes the screen size from these variables, so they must be set before newterm;
        // a plain file has no window size to ask for.
        setenv("LINES", std::to_string(size.rows).c_str(), 1);
        setenv("COLUMNS", std::to_string(size.columns).c_str(), 1);
        // The streams get their own duplicates, so closing them in the destructor leaves the
        // caller's descriptor open.
        out_ = fdopen(dup(fd), "w");
        in_ = fdopen(dup(fd), "r");
        screen_ = out_ != nullptr && in_ != nullptr ? newterm(terminalType, out_, in_) : nullptr;
        if (screen_ == nullptr) {
            return;
        }
        start_color();
        initAttributePairs();
        curs_set(0);
        // The cursor may stay where the last write left it, which saves the bytes of moving it
        // back.
        leaveok(stdscr, TRUE);
        // Otherwise ncurses looks for waiting input during an update and may put off the rest of
        // the frame.
        typeahead(-1);
        shown_.assign(static_cast<size_t>(size.rows) * size.columns, 0);
    }
    // endwin still writes to out_, so the streams are closed last. They are closed even when
    // newterm failed.
    ~NcursesSide() override {
        if (screen_ != nullptr) {
            endwin();
            delscreen(screen_);
        }
        for (FILE* f : {out_, in_}) {
            if (f != nullptr) {
                std::fclose(f);
            }
        }
    }
    bool open() const { return screen_ != nullptr; }
    void put(const std::vector<uint16_t>& cells) override {
        for (int row = 0; row < size_.rows; ++row) {
            const size_t first = static_cast<size_t>(row) * size_.columns;
            // One changed cell sends its whole row: a change at row 12, column 40 of 80 is found
            // in the cells from 960 to 1039. ncurses itself then works out in doupdate which of
            // them to write.
            if (!std::equal(&cells[first], &cells[first] + size_.columns, &shown_[first])) {
                addCells(row, &cells[first], size_.columns);
            }
        }
        shown_ = cells;
        // Copies the changes to ncurses' virtual screen without output, so that present measures
        // only doupdate.
        wnoutrefresh(stdscr);
    }
    // Set on curscr, this makes the next doupdate clear the terminal and paint it afresh,
    // whichever window was changed.
    void forget() override { clearok(curscr, TRUE); }
    void present() override { doupdate(); }

private:
    ScreenSize size_;
    FILE* out_ = nullptr;
    FILE* in_ = nullptr;
    SCREEN* screen_ = nullptr;
    std::vector<uint16_t> shown_;
};

// termbox has no way to forget what the terminal shows but starting again.
class TermboxSide final : public Side {
public:
    TermboxSide(const ScreenSize& size, int fd) : size_(size), fd_(fd) { start(); }
    ~TermboxSide() override {
        if (open_) {
            tb_shutdown();
        }
    }
    bool open() const { return open_; }
    void put(const std::vector<uint16_t>& cells) override {
        for (int row = 0; row < size_.rows; ++row) {
            for (int column = 0; column < size_.columns; ++column) {
                const size_t i = static_cast<size_t>(row) * size_.columns + column;
                if (cells[i] != shown_[i]) {
                    const uint16_t cell = cells[i];
                    // The attribute is the high byte: 1F41h gives foreground 0Fh, background 1 and
                    // character 41h. The mask 07h drops the top bit of the background. A
                    // foreground that comes out of ansiColour as 15 is sent as TB_BLACK + 7 with
                    // TB_BOLD.
                    const unsigned fg = static_cast<unsigned>(ansiColour(cell >> 8 & 0x0F));
                    const unsigned bg = static_cast<unsigned>(ansiColour(cell >> 12 & 0x07));
                    tb_change_cell(column, row, screen::cp437ToUnicode[cell & 0xFF],
                                   static_cast<uint16_t>((TB_BLACK + (fg & 7)) |
                                                         ((fg & 8) != 0 ? TB_BOLD : 0)),
                                   static_cast<uint16_t>(TB_BLACK + bg));
                }
            }
        }
        shown_ = cells;
    }
    void forget() override {
        // A copy is needed because start sets shown_ back to zeros. Against those zeros, put sends
        // each cell other than 0000h again to the new, empty buffer.
        const std::vector<uint16_t> cells = shown_;
        tb_shutdown();
        start();
        put(cells);
    }
    void present() override { tb_present(); }

private:
    void start() {
        // tb_shutdown closes the descriptor it was given.
        open_ = tb_init_fd(dup(fd_)) == 0;
        if (open_) {
            tb_select_output_mode(TB_OUTPUT_NORMAL);
            tb_set_cursor(TB_HIDE_CURSOR, TB_HIDE_CURSOR);
        }
        // What tb_init leaves: a cleared screen in the default colours.
        shown_.assign(static_cast<size_t>(size_.rows) * size_.columns, 0);
    }

    ScreenSize size_;
    // Kept for restarts and not owned; start hands termbox a duplicate each time.
    int fd_;
    bool open_ = false;
    std::vector<uint16_t> shown_;
};

}  // namespace

std::unique_ptr<Side> pcscreenSide(const terminal::TerminalCaps& caps, const ScreenSize& size,
                                   int fd) {
    return std::make_unique<PcscreenSide>(caps, size, fd);
}

// A side that failed to open is destroyed here, which closes whichever streams it had opened.
std::unique_ptr<Side> ncursesSide(const ScreenSize& size, int fd) {
    auto side = std::make_unique<NcursesSide>(size, fd);
    return side->open() ? std::move(side) : nullptr;
}

std::unique_ptr<Side> termboxSide(const ScreenSize& size, int fd) {
    auto side = std::make_unique<TermboxSide>(size, fd);
    return side->open() ? std::move(side) : nullptr;
}

}  // namespace pcscreen::bench
