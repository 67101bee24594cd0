// The call that a real-mode program is running: the parameters that the parameter interface
// (core/binding/extend.h, defined inline by extend_inline.h) reads, and the result it sets.
#pragma once

#include <stdint.h>

#include "core/binding/script_functions.h"
#include "pcscreen/dos/extend.h"

namespace pcscreen::dos {

struct CallParameters {
    uint8_t count = 0;
    // The caller's values, copied as the call begins so that each slot has a fixed address;
    // those from count on are NIL.
    Value parameters[maxParameters];
    Value result;  // nil until the function gives one
};

extern CallParameters callParameters;

// Runs a script function over count values (at most maxParameters are seen); its result.
Value runFunction(binding::ScriptFunction function, const Value* parameters, uint8_t count);

}  // namespace pcscreen::dos
