// The call that a real-mode program is running: the parameters that the parameter interface
// (binding/extend.h, defined inline by extend_inline.h) reads, and the result it sets.
#pragma once

#include <stdint.h>

#include "binding/script_functions.h"
#include "pcscreen/dos/extend.h"

namespace pcscreen::dos {

// A parameter as each accessor answers for it, worked out once as the call begins, so that an
// accessor is one load.
struct Parameter {
    const char* text = nullptr;   // _parc: a string's characters, null for any other type
    int16_t number = 0;           // _parni: a number, 0 for any other type
    uint8_t type = 0;             // _parinfo: 0 NIL, 1 character, 2 numeric, 4 logical
    uint8_t logical = 0;          // _parl: 1 for true, 0 for anything else
};

struct CallFrame {
    uint8_t count = 0;
    // Those from count on read as NIL parameters.
    Parameter parameters[maxParameters];
    Value result;   // nil until the function gives one
};

extern CallFrame callFrame;

// Puts count parameters (at most maxParameters) in the call frame, every later one NIL.
void loadCallFrame(const Value* parameters, uint8_t count);

// Runs a script function over the call frame; its result.
Value runFunction(binding::ScriptFunction function, const Value* parameters, uint8_t count);

}  // namespace pcscreen::dos
