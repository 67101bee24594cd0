// Input as one record of a kind: a key, a mouse event, a resize of the screen, or the stop that
// ends the program. Tools read it from an input source, a function with a context, which an
// application may give itself (a script, a test, a replay). The standard source reads the key
// reader and the mouse, and hands the events out in the order the person made them: the
// platforms give a key or a mouse change only once the input before it was read. Freestanding,
// as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/mouse_events.h"
#include "pcscreen/pcscreen.h"

namespace pcscreen {

enum class EventKind : uint8_t {
    none,    // nothing came in this read
    key,     // Event::key
    mouse,   // Event::mouse: a press, release, click, double click or wheel turn
    resize,  // the screen's geometry changed (its rows or its columns, or both): lay out again
    stop,    // the platform ends the program (a key script run out, a hang-up)
};

struct Event {
    EventKind kind = EventKind::none;
    int16_t key = 0;   // kind key: the key as readKeyPass returns it
    MouseEvent mouse;  // kind mouse
};

using ReadEvent = Event (*)(void* context);

struct InputSource {
    ReadEvent read = nullptr;
    void* context = nullptr;
};

// One read of the source; it never waits. Kind none from a source without a read function.
Event nextEvent(const InputSource& source);

// The standard source's state: the caller keeps one for the program's life (or a screen's).
struct StandardInput {
    MouseTracker mouse;
    int16_t rows = 0;  // the geometry the last read found; 0 until the first read
    int16_t columns = 0;
    bool stopped = false;  // once the platform stopped the program, every read is a stop
};

// The key reader's passes (hot keys, the idle handler, the key filter and the abort key work as
// readKeyPass runs them) and the mouse tracker's events, in the order they came; a resize when
// the geometry differs from the last read's; a stop when the platform says the program ends.
InputSource standardInput(StandardInput& state);

}  // namespace pcscreen
