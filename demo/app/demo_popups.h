// The demo's popups: a message, a question and the help, each the toolkit's message box as a
// layer over whatever the screen shows. A stop of the platform leaves it on the screen.
#pragma once

#include <pcscreen/regions.h>
#include <stdint.h>

namespace pcscreen::demo {

// Room for one of the layers that open over a form or a browse (a pick list, a message, the
// question); the help has its own, as it opens over any of them.
constexpr uint16_t popupRoomCells = 720;
extern ScreenCell popupRoom[popupRoomCells];

// The text (lines broken at '\n') until a key or a click; false once the platform says stop.
bool tell(const char* text, const char* title);

constexpr int16_t questionStopped = -2;

// The text over Yes and No, Yes selected: 0 Yes, 1 No, -1 Esc, or questionStopped.
int16_t askYesNo(const char* text, const char* title);

// The help, until a key or a click: the keys of every screen. Opened by F1, over any screen.
void showHelp();

}  // namespace pcscreen::demo
