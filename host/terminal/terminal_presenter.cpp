#include "host/terminal/terminal_presenter.h"

#include <poll.h>

#include <algorithm>

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::terminal {

namespace {

// Mouse coordinates of a text cell: the driver's cell width across, 8 down.
constexpr uint16_t cellHeightInMouseUnits = 8;

// The BIOS timer: 1193182 Hz divided by 65536.
uint64_t ticksIn(uint64_t ms) {
    return ms * 1193182u / 65536u / 1000u;
}

}  // namespace

TerminalPresenter::TerminalPresenter(vpc::VirtualPC& pc, TerminalSession& session)
    : pc_(pc),
      session_(session),
      painter_(session.caps()),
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

void TerminalPresenter::setFrameTap(std::function<void(const std::string&)> tap) {
    frameTap_ = std::move(tap);
}

std::string TerminalPresenter::cursorStyleChange(const screen::ScreenSnapshot& shot) {
    constexpr int blinkingBlock = 1;
    constexpr int blinkingUnderline = 3;
    constexpr uint8_t underlineTop = 12;
    const int style = shot.cursorTop >= underlineTop ? blinkingUnderline : blinkingBlock;
    if (style == cursorStyle_ || (cursorStyle_ == 0 && style == blinkingUnderline)) {
        return "";
    }
    cursorStyle_ = style;
    return "\x1B[" + std::to_string(style) + " q";
}

void TerminalPresenter::resetCursorStyle() {
    if (cursorStyle_ != 0) {
        const std::string out = "\x1B[0 q";
        session_.write(out);
        if (frameTap_) {
            frameTap_(out);
        }
        cursorStyle_ = 0;
    }
}

void TerminalPresenter::present(bool force) {
    const uint64_t now = nowMs();
    // After a job-control stop the terminal was cleared, and may have changed size meanwhile.
    const bool repaint = session_.takeRepaint();
    if (session_.takeResize() || terminalRows_ < 0 || repaint) {
        int rows = 0;
        int columns = 0;
        session_.size(rows, columns);
        if (rows != terminalRows_ || columns != terminalColumns_) {
            terminalRows_ = rows;
            terminalColumns_ = columns;
            tooSmall_ = rows < minimumRows_ || columns < minimumColumns_;
            if (sizeHandler_) {
                sizeHandler_(rows, columns);
            }
        }
        painter_.invalidate();
        force = true;
    }
    if (!force && framed_ && now - lastFrameMs_ < 1000u / framesPerSecond) {
        return;
    }
    // Only the cells stored into since the last frame are read and compared.
    mirror_.update(pc_);
    std::string out =
        painter_.paint(mirror_.screen(), mirror_.changed(), terminalRows_, terminalColumns_);
    if (!tooSmall_) {
        out += cursorStyleChange(mirror_.screen());
    }
    if (!out.empty()) {
        session_.write(out);
        if (frameTap_) {
            frameTap_(out);
        }
    }
    lastFrameMs_ = now;
    framed_ = true;
}

void TerminalPresenter::takeInput(int waitMs) {
    std::vector<InputEvent> events;
    if (const std::optional<uint64_t> due = decoder_.deadline()) {
        const uint64_t now = nowMs();
        waitMs = std::min<int>(waitMs, *due > now ? static_cast<int>(*due - now) : 0);
    }
    // The terminal is read only once the machine has taken what was read before: the rest of a
    // paste waits in the terminal, and each poll's work stays small, however much is sent.
    std::string bytes;
    if (!keys_.empty() || !mouse_.empty()) {
        if (waitMs > 0) {
            poll(nullptr, 0, waitMs);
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
    feedKeys();
}

void TerminalPresenter::apply(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::key:
        keys_.push_back(event.key);
        break;
    case InputEvent::Kind::modifiersReleased:
        if (keys_.empty()) {
            const uint8_t flags = pc_.shiftFlags();
            pc_.setShiftFlags(static_cast<uint8_t>(flags & ~modifierFlags));
        }
        break;
    case InputEvent::Kind::mouse:
        mouse_.push_back(event);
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
    }
}

// Keys go into the ring as room appears. The key reader takes the shift flags at the start of a
// pass, before the poll that runs this: a key whose modifiers differ from the flags sets them in
// one poll and goes into the ring in the next.
void TerminalPresenter::feedKeys() {
    while (!keys_.empty() && !tooSmall_) {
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
    }
}

// The ticks due by now pass as the timer interrupt counts them, across midnight too.
void TerminalPresenter::syncClock() {
    const uint64_t due = ticksIn(nowMs());
    pc_.passTicks(static_cast<uint32_t>(due - ticksSynced_));
    ticksSynced_ = due;
}

void TerminalPresenter::onKeyboardPoll() {
    syncClock();
    present();
    const bool waiting = !tooSmall_ && (!keys_.empty() || !mouse_.empty());
    takeInput(pc_.keyWaiting() || waiting ? 0 : idlePollMs);
    feedMouse();
}

}  // namespace pcscreen::terminal
