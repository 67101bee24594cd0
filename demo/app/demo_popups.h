// The demo's popups: a message, a question, and the help, each over whatever the screen shows
// and putting it back as it was when it closes. Each waits through nextInput, so that a stop of
// the platform leaves it on the screen.
#pragma once

#include <pcscreen/popups.h>
#include <stdint.h>

namespace pcscreen::demo {

// Opens a popup over its rectangle, its saved cells taken from one pool that the demo's popups
// share: they open one over another and close in the reverse order. False when the pool is short.
bool openPooled(Popup& popup);
// Closes it and gives its cells back to the pool.
void closePooled(Popup& popup);

// The text (lines broken at '\n') until a key or a click; false once the platform says stop.
bool tell(const char* text, const char* title);

constexpr int16_t questionStopped = -2;

// The text over Yes and No, Yes selected: 0 Yes, 1 No, -1 Esc, or questionStopped.
int16_t askYesNo(const char* text, const char* title);

// The help, until a key or a click: the keys of every screen. Opened by F1, over any screen.
void showHelp();

}  // namespace pcscreen::demo
