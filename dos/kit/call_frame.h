// The call that a real-mode program is running: the parameters that the parameter interface
// (binding/extend.h) reads, and the result it sets.
#pragma once

#include <stdint.h>

#include "binding/script_functions.h"
#include "pcscreen/dos/extend.h"

namespace pcscreen::dos {

struct CallFrame {
    uint8_t count = 0;
    Value parameters[maxParameters];
    Value result;   // nil until the function gives one
};

extern CallFrame callFrame;

// Runs a script function over the call frame; its result.
Value runFunction(binding::ScriptFunction function, const Value* parameters, uint8_t count);

}  // namespace pcscreen::dos
