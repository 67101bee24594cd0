// The input of every one of the demo's screens, the main loop's and each popup's: keys, mouse
// events and the stop from the toolkit's standard input, in the order they came, and the
// platform's redraw signal between them.
#pragma once

#include <pcscreen/events.h>

namespace pcscreen::demo {

// A fresh start: no stop, no resize, a new mouse tracker.
void beginInput();

// The next key or mouse event (a click or double click); false once the input stops (from
// then on always false: the demo leaves with its screen as it stands). With wakeOnResize, a resize
// ends the wait too, with an input of kind none: the main screen lays out again at once, while a
// popup keeps waiting.
bool nextInput(Event& input, bool wakeOnResize = false);

// Whether the screen changed size since the last call: the main screen is then laid out and
// drawn again, once the popups over it are closed.
bool takeResize();

// Called when a key arrives: the clock leaves the status line.
using KeyListener = void (*)();
void listenForKeys(KeyListener listener);

MouseTracker& demoMouse();

// The mouse pointer shown, once there is a screen below it; true when there is a mouse.
bool startMouse();

}  // namespace pcscreen::demo
