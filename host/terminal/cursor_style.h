// The terminal's cursor shape (DECSCUSR) as the screen's: a blinking block for a tall cursor, a
// blinking underline for a low one. Nothing is sent while the shape is the BIOS default
// underline, so that a program that never changes it gets the frames it always got; at the end
// the terminal's own style comes back. The presenter and a headless recording send the same.
#pragma once

#include <string>

#include "host/screen/screen_snapshot.h"

namespace pcscreen::terminal {

class CursorStyle {
public:
    // The escape that shows the snapshot's cursor shape, or "" when the terminal shows it already.
    std::string change(const screen::ScreenSnapshot& shot);
    // The escape that gives the terminal its own style back, or "" when none was changed.
    std::string reset();

private:
    int sent_ = 0;  // the style sent last; 0: none yet
};

}  // namespace pcscreen::terminal
