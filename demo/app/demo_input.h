// The input of every one of the demo's screens, the main loop's and each layer's: the toolkit's
// standard input (keys, mouse events, a resize and the platform's stop, in the order they came),
// with a word to the demo as each key arrives.
#pragma once

#include <pcscreen/events.h>

namespace pcscreen::demo {

// Called when a key arrives: the clock leaves the status line.
using KeyListener = void (*)();

// A fresh start: a new mouse tracker, no stop yet, events read from source (null: the standard
// input); null listener: none.
void beginInput(KeyListener listener, const InputSource* source = nullptr);

// The source every run of the demo reads.
const InputSource& demoInput();

// The mouse pointer shown, once there is a screen below it; true when there is a mouse.
bool startMouse();

}  // namespace pcscreen::demo
