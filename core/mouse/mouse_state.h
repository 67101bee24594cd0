// The mouse's own record: whether the driver was looked for and found, the cursor flag, the last
// position in text cells and the repeat count of the button tests. Its button masks are the
// public header's ButtonMask.
#pragma once

#include <stdint.h>

#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

struct MouseState {
    int16_t tested = -1;        // -1 until the driver test has run, then 0
    int16_t present = 0;        // 1 when the test found a driver
    int16_t buttonCount = -1;   // as the last reset reported it
    int16_t cursorVisible = 0;  // the library's own view of the driver's cursor
    int16_t lastRow = -1;       // -1/-1: no position recorded
    int16_t lastCol = -1;
    uint16_t repeatCount = 1;  // matching polls a press test needs; 0 means 65536
};

extern MouseState mouseState;

// Every field under its own name, in order: the one list that the state dump, the DOS player's
// transfer and the tests walk (the visitor's side is in core/binding/static_records.h).
template <typename Visitor>
void visitFields(MouseState& r, Visitor& v) {
    v.field("tested", r.tested);
    v.field("present", r.present);
    v.field("buttonCount", r.buttonCount);
    v.field("cursorVisible", r.cursorVisible);
    v.field("lastRow", r.lastRow);
    v.field("lastCol", r.lastCol);
    v.field("repeatCount", r.repeatCount);
}

// The button number that the per-button driver services take for a mask: the mask shifted right
// once, so 1 (left) gives 0, 2 (right) gives 1 and 4 (middle) gives 2.
inline uint16_t driverButton(ButtonMask mask) {
    return static_cast<uint16_t>(mask >> 1);
}

}  // namespace pcscreen
