#include "include/pcscreen/tool_input.h"

namespace pcscreen {

ToolInput readToolInput(MouseTracker& mouse) {
    ToolInput input;
    input.key = readKeyPass().key;
    if (input.key == 0) {
        input.mouse = nextMouseEvent(mouse);
    }
    return input;
}

bool screenResized(ScreenGeometry& last) {
    const ScreenGeometry now = screenGeometry();
    const bool changed = now.rows != last.rows || now.columns != last.columns;
    last = now;
    return changed;
}

}  // namespace pcscreen
