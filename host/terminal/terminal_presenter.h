// The terminal back end: shows the virtual PC's active page in a real terminal and feeds what the
// person types and clicks into the machine's keyboard buffer, shift flags and mouse driver. It
// also runs the timer tick count on the real clock, so that idle time-outs take real time.
#pragma once

#include <stdint.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "host/screen/screen_mirror.h"
#include "host/terminal/cursor_style.h"
#include "host/terminal/input_decoder.h"
#include "host/terminal/screen_painter.h"
#include "host/terminal/terminal_session.h"

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::terminal {

class TerminalPresenter {
public:
    // At most this many frames a second: a frame follows a change at once unless one went out
    // less than a frame's time before, and then it goes out when that time is up.
    static constexpr int framesPerSecond = 60;
    static constexpr uint64_t frameMs = 1000u / framesPerSecond;

    TerminalPresenter(vpc::VirtualPC& pc, TerminalSession& session);

    // Installs itself as the machine's keyboard poll hook; the destructor removes it.
    void attach();

    // The smallest terminal the program works in: below it each frame is a message that asks for
    // that size, and what is typed or clicked waits until the terminal is big enough again, but
    // for the keys that end the program: Ctrl-C and Ctrl-\ end it as SIGINT and SIGQUIT do, and
    // the abort key as the key reader does.
    void setMinimumSize(int rows, int columns);
    // Tells whether a keystroke word is the program's abort key; none is when unset.
    void setAbortKeyTest(std::function<bool(uint16_t word)> isAbortKey);
    // The BIOS ticks until the program's next timed event (its idle handler), 0 when it is due
    // now, none when it waits for none. An idle poll waits for it; without one it waits at most
    // longestWaitMs, so that a program watching the clock itself sees it move twice a second.
    static constexpr uint64_t longestWaitMs = 500;
    void setTimerDeadline(std::function<std::optional<uint32_t>()> ticksUntilDue);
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

    // Sends a frame when one is due (or at once when forced). After the terminal changed size
    // the frame waits for the next poll, so that the program has laid its screen out anew and
    // the terminal gets one frame, of the new layout.
    void present(bool force = false);
    // Gives the terminal its own cursor style back, when a frame changed it.
    void resetCursorStyle();
    // Takes what the terminal sent within waitMs into the machine: one read of the terminal, and
    // none while keys or mouse reports from an earlier read still wait for the machine.
    void takeInput(int waitMs);
    // Keys decoded but not yet in the BIOS ring: at most one read of the terminal's worth.
    size_t keysWaiting() const { return keys_.size(); }
    // What a keyboard poll of the machine does: clock, frame, input. A poll of a program that
    // is idle (it took no key, drew nothing and ran under a millisecond since the last poll)
    // waits in the terminal until input comes or the next deadline: the program's timed event,
    // a frame held back by the frame rate, an escape sequence's time-out. Each poll
    // hands the mouse driver at most one change of the buttons, so that a program polling
    // between key reads sees a quick click's press and its release.
    void onKeyboardPoll();

private:
    uint64_t nowMs() const;
    // How long an idle poll may wait: until the timed event or the frame held back.
    int idleWaitMs(uint64_t now) const;
    // Below the minimum size: ends the process on a key that ends the program.
    void leaveIfAsked();
    void apply(const InputEvent& event);
    void syncClock();
    // Keys and mouse reports go to the machine in the order they came: a mouse report once the
    // keys before it were read, a key once the program looked at the mouse after the report
    // before it (or gave it two polls to). Mouse reports only where mouse is true.
    void feedInput(bool mouse);
    void feedMouse();

    vpc::VirtualPC& pc_;
    TerminalSession& session_;
    screen::ScreenMirror mirror_;
    ScreenPainter painter_;
    InputDecoder decoder_;
    std::deque<KeyStroke> keys_;    // typed but not yet in the BIOS ring, which holds 15
    std::deque<InputEvent> mouse_;  // reported but not yet seen by the driver
    std::deque<bool> order_;        // of both, oldest first: true for a mouse report
    uint64_t readsAtReport_ = 0;    // the driver's answers when the last report went in
    int holdPolls_ = 0;             // polls the input after that report still waits for a look
    std::chrono::steady_clock::time_point start_;
    uint64_t ticksSynced_ = 0;  // ticks passed into the machine since the start
    uint64_t lastFrameMs_ = 0;  // when the last frame with any bytes went out
    bool framed_ = false;
    bool frameHeld_ = false;  // a frame was held back by the frame rate
    bool layoutDue_ = false;  // resized: the next poll's frame shows the new layout
    bool drew_ = false;       // the last present sent a frame
    bool keyLeft_ = false;    // a key waited in the ring when the last poll returned
    std::chrono::steady_clock::time_point pollReturned_;
    bool attached_ = false;
    int minimumRows_ = 0;
    int minimumColumns_ = 0;
    int terminalRows_ = -1;  // as last looked at; -1 before the first frame
    int terminalColumns_ = -1;
    bool tooSmall_ = false;
    CursorStyle cursorStyle_;
    std::function<void(int, int)> sizeHandler_;
    std::function<bool(uint16_t)> isAbortKey_;
    std::function<std::optional<uint32_t>()> ticksUntilDue_;
    std::function<void(const std::string&)> frameTap_;
};

}  // namespace pcscreen::terminal
