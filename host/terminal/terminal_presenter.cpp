#include "host/terminal/terminal_presenter.h"

#include <signal.h>

#include <algorithm>

#include "host/process/fatal_signals.h"
#include "platform/process_exit.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::terminal {

namespace {

// Mouse coordinates of a text cell: the driver's cell width across, 8 down.
constexpr uint16_t cellHeightInMouseUnits = 8;

// The BIOS timer: 1193182 Hz divided by 65536.
uint64_t ticksIn(uint64_t ms) {
    return ms * 1193182u / 65536u / 1000u;
}

// The first millisecond at which ticksIn counts tick.
uint64_t msOfTick(uint64_t tick) {
    return (tick * 65536u * 1000u + 1193181u) / 1193182u;
}

// The keystroke words of Ctrl-C and Ctrl-\ (as plainKey makes them from 03h and 1Ch).
constexpr uint16_t ctrlCWord = 0x2E03;
constexpr uint16_t ctrlBackslashWord = 0x2B1C;

// A program that ran this long between two polls is at work, not waiting for keys.
constexpr auto busyBetweenPolls = std::chrono::milliseconds(1);

}  // namespace

TerminalPresenter::TerminalPresenter(vpc::VirtualPC& pc, TerminalSession& session)
    : pc_(pc),
      session_(session),
      painter_(session.caps()),
      decoder_(session.caps().charset),
      start_(std::chrono::steady_clock::now()) {}

TerminalPresenter::~TerminalPresenter() {
    if (attached_) {
        pc_.setPollHook(nullptr);
    }
}

void TerminalPresenter::attach() {
    pc_.setPollHook([this] { onKeyboardPoll(); });
    attached_ = true;
}

uint64_t TerminalPresenter::nowMs() const {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start_)
                                     .count());
}

void TerminalPresenter::setMinimumSize(int rows, int columns) {
    minimumRows_ = rows;
    minimumColumns_ = columns;
}

void TerminalPresenter::setSizeHandler(std::function<void(int, int)> handler) {
    sizeHandler_ = std::move(handler);
}

void TerminalPresenter::setAbortKeyTest(std::function<bool(uint16_t)> isAbortKey) {
    isAbortKey_ = std::move(isAbortKey);
}

void TerminalPresenter::setTimerDeadline(std::function<std::optional<uint32_t>()> ticksUntilDue) {
    ticksUntilDue_ = std::move(ticksUntilDue);
}

void TerminalPresenter::setFrameTap(std::function<void(const std::string&)> tap) {
    frameTap_ = std::move(tap);
}

void TerminalPresenter::resetCursorStyle() {
    if (const std::string out = cursorStyle_.reset(); !out.empty()) {
        session_.write(out);
        if (frameTap_) {
            frameTap_(out);
        }
    }
}

void TerminalPresenter::present(bool force) {
    const uint64_t now = nowMs();
    const bool asked = force;
    drew_ = false;
    // After a job-control stop the terminal was cleared, and may have changed size meanwhile.
    const bool repaint = session_.takeRepaint();
    if (session_.takeResize() || terminalRows_ < 0 || repaint) {
        int rows = 0;
        int columns = 0;
        session_.size(rows, columns);
        if (rows != terminalRows_ || columns != terminalColumns_) {
            // The first look at the terminal is no change: the program draws after it.
            layoutDue_ = terminalRows_ >= 0;
            terminalRows_ = rows;
            terminalColumns_ = columns;
            tooSmall_ = rows < minimumRows_ || columns < minimumColumns_;
            if (sizeHandler_) {
                sizeHandler_(rows, columns);
            }
        }
        painter_.invalidate();
        force = true;
        if (layoutDue_ && !repaint && !asked) {
            return;
        }
    }
    if (layoutDue_) {
        layoutDue_ = false;
        force = true;
    }
    if (!force && framed_ && now - lastFrameMs_ < frameMs) {
        frameHeld_ = true;
        return;
    }
    frameHeld_ = false;
    // Only the cells stored into since the last frame are read and compared.
    mirror_.update(pc_);
    std::string out =
        painter_.paint(mirror_.screen(), mirror_.changed(), terminalRows_, terminalColumns_);
    if (!tooSmall_) {
        out += cursorStyle_.change(mirror_.screen());
    }
    framed_ = true;
    if (out.empty()) {
        return;
    }
    session_.write(out);
    if (frameTap_) {
        frameTap_(out);
    }
    lastFrameMs_ = now;
    drew_ = true;
}

void TerminalPresenter::takeInput(int waitMs) {
    std::vector<InputEvent> events;
    if (const std::optional<uint64_t> due = decoder_.deadline()) {
        const uint64_t now = nowMs();
        waitMs = std::min<int>(waitMs, *due > now ? static_cast<int>(*due - now) : 0);
    }
    // The terminal is read only once the machine has taken what was read before: the rest of a
    // paste waits in the terminal, and each poll's work stays small, however much is sent.
    // Below the minimum size it reads on while a read's worth waits, for a key that ends it.
    std::string bytes;
    const bool held =
        tooSmall_ ? keys_.size() >= TerminalSession::readLimit : !keys_.empty() || !mouse_.empty();
    if (held) {
        if (waitMs > 0) {
            session_.wait(waitMs);
        }
        decoder_.expire(nowMs(), events);
    } else if (session_.read(bytes, waitMs)) {
        decoder_.feed(bytes, nowMs(), events);
    } else {
        decoder_.expire(nowMs(), events);
    }
    for (const InputEvent& e : events) {
        apply(e);
    }
    feedInput(false);
}

void TerminalPresenter::apply(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::key:
        keys_.push_back(event.key);
        order_.push_back(false);
        break;
    case InputEvent::Kind::modifiersReleased:
        if (keys_.empty()) {
            const uint8_t flags = pc_.shiftFlags();
            pc_.setShiftFlags(static_cast<uint8_t>(flags & ~modifierFlags));
        }
        break;
    case InputEvent::Kind::mouse:
        mouse_.push_back(event);
        order_.push_back(true);
        break;
    }
}

void TerminalPresenter::feedMouse() {
    if (mouse_.empty() || tooSmall_) {
        return;
    }
    const uint16_t buttons = mouse_.front().buttons;
    const uint16_t width = pc_.driverCellWidth();
    while (!mouse_.empty() && mouse_.front().buttons == buttons) {
        const InputEvent& e = mouse_.front();
        pc_.setMouse({e.buttons, static_cast<uint16_t>(e.column * width),
                      static_cast<uint16_t>(e.row * cellHeightInMouseUnits)});
        pc_.turnWheel(e.wheel);
        mouse_.pop_front();
        order_.pop_front();
    }
    readsAtReport_ = pc_.mouseReads();
    holdPolls_ = 2;
}

// Keys go into the ring as room appears. The key reader takes the shift flags at the start of a
// pass, before the poll that runs this: a key whose modifiers differ from the flags sets them in
// one poll and goes into the ring in the next.
void TerminalPresenter::feedInput(bool mouse) {
    while (!order_.empty() && !tooSmall_) {
        if (holdPolls_ > 0 && pc_.mouseReads() == readsAtReport_) {
            return;
        }
        holdPolls_ = 0;
        if (order_.front()) {
            if (mouse && !pc_.keyWaiting()) {
                feedMouse();
            }
            return;
        }
        const uint8_t flags = pc_.shiftFlags();
        const KeyStroke& key = keys_.front();
        if ((flags & modifierFlags) != key.modifiers) {
            if (pc_.keyWaiting()) {
                return;  // the keys before it were typed with the flags as they are
            }
            pc_.setShiftFlags(static_cast<uint8_t>((flags & ~modifierFlags) | key.modifiers));
            return;
        }
        if (!pc_.typeKey(key.word)) {
            return;
        }
        keys_.pop_front();
        order_.pop_front();
    }
}

// The ticks due by now pass as the timer interrupt counts them, across midnight too.
void TerminalPresenter::syncClock() {
    const uint64_t due = ticksIn(nowMs());
    pc_.passTicks(static_cast<uint32_t>(due - ticksSynced_));
    ticksSynced_ = due;
}

int TerminalPresenter::idleWaitMs(uint64_t now) const {
    uint64_t until = now + longestWaitMs;
    if (const std::optional<uint32_t> ticks = ticksUntilDue_ ? ticksUntilDue_() : std::nullopt) {
        until = std::min(until, *ticks == 0 ? now : msOfTick(ticksSynced_ + *ticks));
    }
    if (frameHeld_) {
        until = std::min(until, lastFrameMs_ + frameMs);
    }
    return until > now ? static_cast<int>(until - now) : 0;
}

void TerminalPresenter::leaveIfAsked() {
    for (const KeyStroke& key : keys_) {
        if (key.word == ctrlCWord) {
            process::dieOf(SIGINT);
        }
        if (key.word == ctrlBackslashWord) {
            process::dieOf(SIGQUIT);
        }
        if (isAbortKey_ && isAbortKey_(key.word)) {
            platform::processExit();
        }
    }
}

void TerminalPresenter::onKeyboardPoll() {
    const bool ran = std::chrono::steady_clock::now() - pollReturned_ >= busyBetweenPolls;
    syncClock();
    present();
    const bool waiting = !tooSmall_ && (!keys_.empty() || !mouse_.empty());
    const bool busy = ran || drew_ || keyLeft_ || pc_.keyWaiting() || waiting || layoutDue_;
    if (holdPolls_ > 0) {
        --holdPolls_;
    }
    takeInput(busy ? 0 : idleWaitMs(nowMs()));
    if (tooSmall_) {
        leaveIfAsked();
    }
    feedInput(true);
    keyLeft_ = pc_.keyWaiting();
    pollReturned_ = std::chrono::steady_clock::now();
}

}  // namespace pcscreen::terminal
