#include "include/pcscreen/events.h"
#include "platform/program_stop.h"

namespace pcscreen {

namespace {

// Whether the geometry differs from the last read's, which it then takes; the first look is no
// change.
bool resized(StandardInput& s) {
    const ScreenGeometry g = screenGeometry();
    const bool first = s.rows == 0 && s.columns == 0;
    const bool changed = g.rows != s.rows || g.columns != s.columns;
    s.rows = g.rows;
    s.columns = g.columns;
    return changed && !first;
}

// The kind of the next event, its key or mouse event put into e.
EventKind readInto(StandardInput& s, Event& e) {
    if (s.stopped) {
        return EventKind::stop;
    }
    // Events of the tracker's last pass came before anything the key reader may bring now.
    if (s.mouse.pendingNext < s.mouse.pendingCount) {
        e.mouse = nextMouseEvent(s.mouse);
        return EventKind::mouse;
    }
    if (resized(s)) {
        return EventKind::resize;
    }
    e.key = readKeyPass().key;
    if (e.key != 0) {
        return EventKind::key;
    }
    e.mouse = nextMouseEvent(s.mouse);
    if (e.mouse.kind != MouseEventKind::none) {
        return EventKind::mouse;
    }
    // The key reader's pass may have brought a resize (a script's step) too. The stop is asked
    // for only once nothing came, so that every step of a script is read before it.
    if (resized(s)) {
        return EventKind::resize;
    }
    s.stopped = platform::programStopped();
    return s.stopped ? EventKind::stop : EventKind::none;
}

Event readStandard(void* context) {
    Event e;
    e.kind = readInto(*static_cast<StandardInput*>(context), e);
    return e;
}

}  // namespace

Event nextEvent(const InputSource& source) {
    if (source.read == nullptr) {
        return Event{};
    }
    return source.read(source.context);
}

InputSource standardInput(StandardInput& state) {
    return {readStandard, &state};
}

}  // namespace pcscreen
