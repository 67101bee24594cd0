/*
 * Turns the snapshot's cursor lines into a terminal style and remembers the last one sent, so
 * repeated frames add no bytes.
 */
#include "host/terminal/cursor_style.h"

namespace pcscreen::terminal {

std::string CursorStyle::change(const screen::ScreenSnapshot& shot) {
    constexpr int blinkingBlock = 1;
    constexpr int blinkingUnderline = 3;
    constexpr uint8_t underlineTop = 12;
    const int style = shot.cursorTop >= underlineTop ? blinkingUnderline : blinkingBlock;
    // Once a block was sent, sent_ is not 0, so a return to the underline is sent.
    if (style == sent_ || (sent_ == 0 && style == blinkingUnderline)) {
        return "";
    }
    sent_ = style;
    return "\x1B[" + std::to_string(style) + " q";
}

std::string CursorStyle::reset() {
    if (sent_ == 0) {
        return "";
    }
    sent_ = 0;
    return "\x1B[0 q";
}

}  // namespace pcscreen::terminal
