// What the editing tools, lists and popups take, one at a time, and what they say became of it.
// Each tool is a plain struct of its state with a draw and a step: the application's loop reads a
// key with readKeyPass (so that hot keys, the idle handler, the key filter, the abort key and a
// session's resize events keep working) or a mouse event, hands it to the tool's step, and looks
// at the result. Each tool's blocking form is that loop written once. Freestanding, as
// <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/mouse_events.h"
#include "pcscreen/run.h"

namespace pcscreen {

// A key (as readKeyPass returns it), or, with key 0, a mouse event; neither when nothing came.
struct ToolInput {
    int16_t key = 0;
    MouseEvent mouse;

    bool empty() const { return key == 0 && mouse.kind == MouseEventKind::none; }
};

// One pass of the key reader, and when it gave no key the next mouse event of the tracker.
ToolInput readToolInput(MouseTracker& mouse);

// Whether the screen's size changed since the last call with this geometry (which it updates):
// after a session's resize the tools' blocking forms draw again.
bool screenResized(ScreenGeometry& last);

}  // namespace pcscreen
