// The demo application: the front screen of a lettings office, built on the library as an
// application uses it. It calls the screen, colour, box and mouse functions by name through the
// run time, reads keys with KEYPASS, and installs a hot key (F1: help) and an idle handler (the
// time on the status line after a few seconds without keys) through the native entry points.
#pragma once

#include <functional>
#include <string>

namespace pcscreen::demo {

// Runs on the current virtual PC until the person quits (Quit, or Esc on the main menu), or
// until keepRunning returns false where the program waits for input. The abort key (Alt-C) ends
// the process from inside the key reader. Gives an empty string, or a one-line reason when the
// run time lacks a function the demo needs.
std::string runLettingsDemo(const std::function<bool()>& keepRunning);

}  // namespace pcscreen::demo
