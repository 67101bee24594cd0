#include "include/pcscreen/events.h"
#include "platform/program_stop.h"

namespace pcscreen {

namespace {

Event ofKind(EventKind kind) {
    Event e;
    e.kind = kind;
    return e;
}

Event readStandard(void* context) {
    StandardInput& s = *static_cast<StandardInput*>(context);
    if (s.stopped) {
        return ofKind(EventKind::stop);
    }
    // Events of the tracker's last pass came before anything the key reader may bring now.
    if (s.mouse.pendingNext < s.mouse.pendingCount) {
        Event e = ofKind(EventKind::mouse);
        e.mouse = nextMouseEvent(s.mouse);
        return e;
    }
    const ScreenGeometry g = screenGeometry();
    const bool first = s.rows == 0 && s.columns == 0;
    const bool changed = g.rows != s.rows || g.columns != s.columns;
    s.rows = g.rows;
    s.columns = g.columns;
    if (changed && !first) {
        return ofKind(EventKind::resize);
    }
    Event e = ofKind(EventKind::key);
    e.key = readKeyPass().key;
    if (e.key != 0) {
        return e;
    }
    e = ofKind(EventKind::mouse);
    e.mouse = nextMouseEvent(s.mouse);
    if (e.mouse.kind != MouseEventKind::none) {
        return e;
    }
    // Asked only once nothing came, so that every step of a script is read before the stop.
    if (platform::programStopped()) {
        s.stopped = true;
        return ofKind(EventKind::stop);
    }
    return ofKind(EventKind::none);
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
