// The application's handlers for the abort key's exit, as each platform's process exit keeps
// them: a fixed table run last registered first. Freestanding, for the host run time and the DOS
// start-up alike.
#pragma once

#include <stdint.h>

namespace pcscreen::platform {

using ExitHandler = void (*)();

// Registers a handler with the platform's process exit (platform/process_exit.h), which runs
// the handlers after it has given back the terminal or tidied the screen; false when the table
// is full or the handler null.
bool addExitHandler(ExitHandler handler);

struct ExitHandlerTable {
    static constexpr uint8_t capacity = 16;
    ExitHandler handlers[capacity] = {};
    uint8_t count = 0;

    bool add(ExitHandler handler) {
        if (handler == nullptr || count == capacity) {
            return false;
        }
        handlers[count++] = handler;
        return true;
    }
    // Each handler once, latest first, even when one of them ends the process itself.
    void runLatestFirst() {
        while (count != 0) {
            handlers[--count]();
        }
    }
};

}  // namespace pcscreen::platform
