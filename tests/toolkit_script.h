// Events for the toolkit's step tests: a key, a click on a cell, and a script of them read as an
// input source that stops once it runs out.
#pragma once

#include <pcscreen/events.h>

#include <cstddef>
#include <vector>

namespace pcscreen::testing_support {

inline Event keyEvent(int16_t key) {
    Event e;
    e.kind = EventKind::key;
    e.key = key;
    return e;
}

inline Event clickEvent(int16_t row, int16_t column, MouseEventKind kind = MouseEventKind::click) {
    Event e;
    e.kind = EventKind::mouse;
    e.mouse = {kind, leftButton, row, column};
    return e;
}

// The characters of a text as key events.
inline std::vector<Event> typedEvents(const char* text) {
    std::vector<Event> events;
    for (const char* p = text; *p != 0; ++p) {
        events.push_back(keyEvent(static_cast<int16_t>(static_cast<uint8_t>(*p))));
    }
    return events;
}

struct ScriptedInput {
    std::vector<Event> events;
    std::size_t next = 0;

    InputSource source() {
        return {[](void* context) {
                    auto& s = *static_cast<ScriptedInput*>(context);
                    if (s.next < s.events.size()) {
                        return s.events[s.next++];
                    }
                    Event stop;
                    stop.kind = EventKind::stop;
                    return stop;
                },
                this};
    }
};

}  // namespace pcscreen::testing_support
