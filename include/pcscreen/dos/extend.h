// The library's script functions called by name in a real-mode program, with values, as an
// application of the xBase run time calls them: CLS, PRINT, BOX, ATOATTR, STANDARD, MAKESHADOW,
// ISMOUSE, KEYPASS and the rest (`pcscreen run --functions` lists them, docs/functions.md
// describes them). The functions take their parameters and give their result through the run
// time's parameter interface (_parinfo, _parc, _parni, _parl, _retni, _retl), which the kit
// provides over the parameters of one call:
//
//   dos::call("PRINT", 12, 30, "Hello", 0x1E);      // PRINT(12, 30, "Hello", 30)
//   const int16_t colour = dos::call("ATOATTR", "W+/B").number;
//   dos::call("SETSHADOW", false);
//   dos::call("BOX", 2, 2, 8, 30, dos::nil, colour);  // the frame left out, still counted
//
// A number reaches the function as a signed 16-bit value, a text as its zero-terminated
// characters (the caller keeps them until the call returns), true and false as logicals.
// Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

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

// Parameters beyond these are left out.
constexpr uint8_t maxParameters = 16;

// 1 when the library has a script function of this name (upper case, as scripts write it).
int16_t hasFunction(const char* name);

// Calls the function with count parameters in order and gives its result, nil when it sets
// none, or when hasFunction does not know the name.
Value callFunction(const char* name, const Value* parameters, uint8_t count);

template <typename... Parameters>
Value call(const char* name, Parameters... parameters) {
    const Value values[] = {Value(parameters)..., Value()};
    return callFunction(name, values, static_cast<uint8_t>(sizeof...(Parameters)));
}

}  // namespace pcscreen::dos
