// The terminal back end: shows the virtual PC's active page in a real terminal and feeds what the
// person types and clicks into the machine's keyboard buffer, shift flags and mouse driver. It
// also runs the timer tick count on the real clock, so that idle time-outs take real time.
#pragma once

#include <stdint.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>

#include "host/screen/screen_mirror.h"
#include "host/terminal/input_decoder.h"
#include "host/terminal/screen_painter.h"
#include "host/terminal/terminal_session.h"

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::terminal {

class TerminalPresenter {
public:
    // At most this many frames a second.
    static constexpr int framesPerSecond = 60;
    // A keyboard poll that finds nothing waits this long for the terminal, so that a program
    // polling in a loop does not spin.
    static constexpr int idlePollMs = 10;

    TerminalPresenter(vpc::VirtualPC& pc, TerminalSession& session);

    // Installs itself as the machine's keyboard poll hook; the destructor removes it.
    void attach();

    // The smallest terminal the program works in: below it each frame is a message that asks for
    // that size, and what is typed or clicked waits until the terminal is big enough again.
    void setMinimumSize(int rows, int columns);
    // The application that message names.
    void setApplication(const std::string& name) { painter_.setApplication(name); }
    // Called with the terminal's size at the first frame and whenever it changes, before the
    // frame is made, so that the machine's screen can be sized to it.
    void setSizeHandler(std::function<void(int rows, int columns)> handler);
    // Called with each frame's bytes as they go to the terminal (a recording).
    void setFrameTap(std::function<void(const std::string& bytes)> tap);
    // True while the terminal is below the minimum size.
    bool tooSmall() const { return tooSmall_; }
    ~TerminalPresenter();
    TerminalPresenter(const TerminalPresenter&) = delete;
    TerminalPresenter& operator=(const TerminalPresenter&) = delete;

    // Sends a frame when one is due (or at once when forced).
    void present(bool force = false);
    // Gives the terminal its own cursor style back, when a frame changed it.
    void resetCursorStyle();
    // Takes what the terminal sent within waitMs into the machine: one read of the terminal, and
    // none while keys or mouse reports from an earlier read still wait for the machine.
    void takeInput(int waitMs);
    // Keys decoded but not yet in the BIOS ring: at most one read of the terminal's worth.
    size_t keysWaiting() const { return keys_.size(); }
    // What a keyboard poll of the machine does: clock, frame, input. Each poll hands the mouse
    // driver at most one change of the buttons, so that a program polling between key reads
    // sees a quick click's press and its release.
    void onKeyboardPoll();

private:
    uint64_t nowMs() const;
    void apply(const InputEvent& event);
    void syncClock();
    void feedKeys();
    void feedMouse();
    // The DECSCUSR escape that shows the snapshot's cursor shape (a blinking underline or block),
    // when it differs from the last one sent. None is sent while the shape is the underline that
    // a mode set leaves and no other was ever sent, so the terminal keeps its own until then.
    std::string cursorStyleChange(const screen::ScreenSnapshot& shot);

    vpc::VirtualPC& pc_;
    TerminalSession& session_;
    screen::ScreenMirror mirror_;
    ScreenPainter painter_;
    InputDecoder decoder_;
    std::deque<KeyStroke> keys_;    // typed but not yet in the BIOS ring, which holds 15
    std::deque<InputEvent> mouse_;  // reported but not yet seen by the driver
    std::chrono::steady_clock::time_point start_;
    uint64_t ticksSynced_ = 0;  // ticks passed into the machine since the start
    uint64_t lastFrameMs_ = 0;
    bool framed_ = false;
    bool attached_ = false;
    int minimumRows_ = 0;
    int minimumColumns_ = 0;
    int terminalRows_ = -1;  // as last looked at; -1 before the first frame
    int terminalColumns_ = -1;
    bool tooSmall_ = false;
    int cursorStyle_ = 0;  // the DECSCUSR style sent last; 0: none yet
    std::function<void(int, int)> sizeHandler_;
    std::function<void(const std::string&)> frameTap_;
};

}  // namespace pcscreen::terminal
