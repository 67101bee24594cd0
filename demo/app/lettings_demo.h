// The demo application: a lettings office on the library and its toolkit, as an application
// uses them: colour strings, titled boxes with drop shadows, a status line, a browse screen for
// each list with a search by typing, records edited in forms in popups and kept in their files
// (docs/demo.md), a hot key (F1: help over any screen), an idle handler (the time on the status
// line after a few seconds without keys) and the mouse. It lays out from the library's geometry,
// 80x24 and larger. Freestanding, so that the same code runs on the host and as a real-mode DOS
// program.
#pragma once

#include <pcscreen/events.h>

namespace pcscreen::demo {

// Runs until the person quits (Quit, or Esc on the main menu), leaving a cleared screen, or until
// the platform says stop (see demo_platform.h), leaving the screen as it is. The abort key
// (Alt-C) ends the process from inside the key reader. Its events come from input, or from the
// toolkit's standard input when it is null.
void runLettingsDemo(const InputSource* input = nullptr);

}  // namespace pcscreen::demo
