// The parameter interface of the library's script functions in a real-mode program: CLS, PRINT,
// BOX and the others (binding/*_functions.h) fetch their parameters and give their result
// through _parinfo, _parc, _parni, _parl, _retni and _retl (binding/extend.h), as under the
// xBase run time. Here the kit's call frame stands behind those, and call() runs a function
// with the parameters given, as a script's call would:
//
//   dos::call(PRINT, 12, 30, "Hello", 0x1E);        // PRINT(12, 30, "Hello", 30)
//   dos::Value colour = dos::call(ATOATTR, "W+/B");
//   dos::call(SETSHADOW, false);
//
// A number reaches the function as a signed 16-bit value, a text as its zero-terminated
// characters (kept by the caller until the call returns), true and false as logicals, and
// dos::nil as a parameter left out that still counts.
#pragma once

#include <stdint.h>

#include "binding/extend.h"
#include "binding/script_functions.h"

namespace pcscreen::dos {

enum class ValueKind : uint8_t { nil, logicalFalse, logicalTrue, number, string };

struct Value {
    ValueKind kind = ValueKind::nil;
    int16_t number = 0;          // a number, or 0/1 for a logical
    const char* text = nullptr;  // a string

    constexpr Value() = default;
    constexpr Value(int n) : kind(ValueKind::number), number(static_cast<int16_t>(n)) {}
    constexpr Value(bool b)
        : kind(b ? ValueKind::logicalTrue : ValueKind::logicalFalse), number(b ? 1 : 0) {}
    constexpr Value(const char* s) : kind(ValueKind::string), text(s) {}
};

inline constexpr Value nil{};

constexpr uint8_t maxParameters = 16;

// The call that is running: what the parameter interface reads, and the result it sets.
struct CallFrame {
    uint8_t count = 0;
    Value parameters[maxParameters];
    Value result;   // nil until the function gives one
};

extern CallFrame callFrame;

// Runs function with count parameters (at most maxParameters; more are left out) and gives its
// result, nil when it set none.
Value callFunction(binding::ScriptFunction function, const Value* parameters, uint8_t count);

template <typename... Parameters>
Value call(binding::ScriptFunction function, Parameters... parameters) {
    const Value values[] = {Value(parameters)..., Value()};
    return callFunction(function, values, static_cast<uint8_t>(sizeof...(Parameters)));
}

// The script function of that name (upper case, as scripts call it), or null.
binding::ScriptFunction findFunction(const char* name);

}  // namespace pcscreen::dos
