// The virtual PC's INT 33h mouse driver: position, buttons and their press and release records, the
// wheel of the wheel extension, and the text-mode pointer drawn in video memory.
#include "platform/virtual_pc/virtual_pc.h"

#include <algorithm>

#include "platform/bios_data.h"

namespace pcscreen::vpc {

using platform::Registers;

namespace {

// Mouse coordinates of a text cell: 640 across the screen in 80 or 40 columns, 8 down a row.
constexpr uint16_t mouseCellHeight = 8;
uint16_t mouseCellWidth(uint32_t columns) {
    return columns < 80 ? 16 : 8;
}

unsigned buttonIndex(uint16_t button) {
    return button < 3 ? button : 0;
}

}  // namespace

uint16_t VirtualPC::driverCellWidth() const {
    return mouseCellWidth(wordAt(bios::dataSegment, bios::screenColumns));
}

// As a driver does at its reset and at a mode set: the BIOS data changed later (a poke) leave
// the range as it was.
void VirtualPC::takeMouseRange() {
    const uint16_t d = bios::dataSegment;
    const uint32_t columns = std::max<uint16_t>(wordAt(d, bios::screenColumns), 1);
    const uint32_t rows = byteAt(d, bios::screenRowsMinusOne) + 1u;
    mouseMaxX_ =
        static_cast<uint16_t>(std::min<uint32_t>(columns * mouseCellWidth(columns) - 1, 0xFFFF));
    mouseMaxY_ = static_cast<uint16_t>(rows * mouseCellHeight - 1);
    mouse_ = insideScreen(mouse_);
}

MouseStep VirtualPC::insideScreen(MouseStep step) const {
    step.x = std::min(step.x, mouseMaxX_);
    step.y = std::min(step.y, mouseMaxY_);
    return step;
}

// Drawn only where the cell lies inside the text window: BIOS data that describe a screen
// larger than video memory leave the pointer undrawn rather than store past it.
void VirtualPC::drawMouseCursor() {
    const uint16_t d = bios::dataSegment;
    const uint16_t columns = wordAt(d, bios::screenColumns);
    const uint32_t offset = wordAt(d, bios::pageOffset) +
                            2u * (static_cast<uint32_t>(mouse_.y / mouseCellHeight) * columns +
                                  mouse_.x / mouseCellWidth(columns));
    if (offset + 2 > bios::textWindowBytes) {
        return;
    }
    cursorSegment_ = textSegment();
    cursorOffset_ = static_cast<uint16_t>(offset);
    cellUnderCursor_ = wordAt(cursorSegment_, cursorOffset_);
    setWord(cursorSegment_, cursorOffset_,
            static_cast<uint16_t>((cellUnderCursor_ & 0x77FF) ^ 0x7700));
    cursorDrawn_ = true;
}

void VirtualPC::eraseMouseCursor() {
    if (cursorDrawn_) {
        setWord(cursorSegment_, cursorOffset_, cellUnderCursor_);
        cursorDrawn_ = false;
    }
}

void VirtualPC::setMouse(const MouseStep& requested) {
    const MouseStep step = insideScreen(requested);
    for (unsigned b = 0; b < 3; ++b) {
        const bool was = (mouse_.buttons >> b) & 1;
        const bool is = (step.buttons >> b) & 1;
        ButtonRecord& record = buttons_[b];
        if (!was && is) {
            ++record.presses;
            record.pressX = step.x;
            record.pressY = step.y;
        } else if (was && !is) {
            ++record.releases;
            record.releaseX = step.x;
            record.releaseY = step.y;
        }
    }
    const bool moved = step.x != mouse_.x || step.y != mouse_.y;
    if (moved && cursorCounter_ == 0) {
        eraseMouseCursor();
        mouse_ = step;
        drawMouseCursor();
    }
    mouse_ = step;
}

void VirtualPC::queueMouseSteps(const std::vector<MouseStep>& steps) {
    mouseSteps_.insert(mouseSteps_.end(), steps.begin(), steps.end());
}

void VirtualPC::turnWheel(int8_t notches) {
    if (config_.mouseWheel) {
        wheel_ = std::clamp(wheel_ + notches, -128, 127);
    }
}

void VirtualPC::applyNextMouseStep() {
    if (!mouseSteps_.empty()) {
        setMouse(mouseSteps_.front());
        mouseSteps_.pop_front();
    }
}

void VirtualPC::mouseDriver(Registers& r) {
    switch (r.ax) {
    case bios::int33::reset:  // hides the cursor, forgets presses and releases, takes the range
        r.ax = bios::int33::driverInstalled;
        r.bx = config_.mouseButtons;
        eraseMouseCursor();
        cursorCounter_ = -1;
        buttons_ = {};
        wheel_ = 0;
        takeMouseRange();
        // The pointer starts in the middle of the screen, as a driver puts it at its reset.
        mouse_.x = static_cast<uint16_t>((mouseMaxX_ + 1u) / 2);
        mouse_.y = static_cast<uint16_t>((mouseMaxY_ + 1u) / 2);
        break;
    case bios::int33::showCursor:
        if (cursorCounter_ < 0 && ++cursorCounter_ == 0) {
            drawMouseCursor();
        }
        break;
    case bios::int33::hideCursor:
        if (cursorCounter_ == 0) {
            eraseMouseCursor();
        }
        --cursorCounter_;
        break;
    case bios::int33::positionAndButtons:
        ++mouseReads_;
        applyNextMouseStep();
        r.bx = static_cast<uint16_t>(static_cast<uint8_t>(wheel_) << 8 | mouse_.buttons);
        r.cx = mouse_.x;
        r.dx = mouse_.y;
        wheel_ = 0;
        break;
    case bios::int33::setPosition:
        setMouse({mouse_.buttons, r.cx, r.dx});
        break;
    case bios::int33::pressData:      // of button BX
    case bios::int33::releaseData: {  // of button BX
        ++mouseReads_;
        applyNextMouseStep();
        ButtonRecord& record = buttons_[buttonIndex(r.bx)];
        const bool press = r.ax == bios::int33::pressData;
        r.ax = mouse_.buttons;
        r.bx = press ? record.presses : record.releases;
        r.cx = press ? record.pressX : record.releaseX;
        r.dx = press ? record.pressY : record.releaseY;
        (press ? record.presses : record.releases) = 0;
        break;
    }
    case bios::int33::wheelSupport:  // unknown to a driver without the extension
        if (config_.mouseWheel) {
            r.ax = bios::int33::wheelApi;
            r.bx = 0;
            r.cx = bios::int33::hasWheel;
        }
        break;
    default:
        break;
    }
}

}  // namespace pcscreen::vpc
