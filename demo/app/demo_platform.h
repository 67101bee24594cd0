// What the demo needs of the platform it runs on, beyond the library: each platform's build
// provides this one function (the host's in demo/host/, real mode's with the DOS program).
#pragma once

#include <stdint.h>

namespace pcscreen::demo {

enum class DemoSignal : uint8_t {
    none,    // go on as before
    redraw,  // the screen changed size: lay out and draw everything again
    stop,    // leave the demo as it stands (a scripted run has typed all it had)
};

// Asked before each pass of the key reader while the demo waits for input.
DemoSignal demoSignal();

}  // namespace pcscreen::demo
