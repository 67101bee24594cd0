// The parameters and result of the script call that the player is running: what the
// parameter interface of binding/extend.h reads and writes.
#pragma once

#include <stdint.h>

#include "dos/call_list.h"

namespace pcscreen::dos {

struct Value {
    Argument kind = Argument::nil;
    int16_t number = 0;          // a number, or 0/1 for a logical result
    const char* text = nullptr;  // zero-terminated, inside the call list
};

struct CallFrame {
    uint8_t count = 0;
    Value parameters[maxArguments];
    Value result;                // Argument::nil until the function returns something
};

extern CallFrame callFrame;

}  // namespace pcscreen::dos
