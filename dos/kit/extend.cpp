// The kit's call parameters: the caller's values, copied as the call begins into slots that the
// inline accessors of extend_inline.h read with the answers the library relies on for missing
// parameters and parameters of another type, as the host run time gives them; and the results.
#include "core/binding/extend.h"
#include "dos/kit/call_parameters.h"

namespace pcscreen::dos {

CallParameters callParameters;

namespace {

bool sameName(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

binding::ScriptFunction findFunction(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const binding::ScriptSymbol* s = binding::scriptSymbols; s->name != nullptr; ++s) {
        if (sameName(s->name, name)) {
            return s->function;
        }
    }
    return nullptr;
}

}  // namespace

Value runFunction(binding::ScriptFunction function, const Value* parameters, uint8_t count) {
    if (count > maxParameters) {
        count = maxParameters;
    }
    // Values are whole double words, nil all zero: one string copy of this call's values, then
    // one string store over the slots that the last call filled beyond them (the direction
    // flag is clear, as the compiled code has it).
    static_assert(sizeof(Value) % 4 == 0);
    const uint8_t last = callParameters.count;
    callParameters.count = count;
    Value* slot = callParameters.parameters;
    uint16_t words = static_cast<uint16_t>(count * (sizeof(Value) / 4));
    asm volatile("rep movsl" : "+D"(slot), "+S"(parameters), "+c"(words) : : "memory");
    if (last > count) {
        words = static_cast<uint16_t>((last - count) * (sizeof(Value) / 4));
        asm volatile("rep stosl" : "+D"(slot), "+c"(words) : "a"(0) : "memory");
    }
    callParameters.result = Value();
    function();
    return callParameters.result;
}

int16_t hasFunction(const char* name) {
    return findFunction(name) != nullptr ? 1 : 0;
}

Value callFunction(const char* name, const Value* parameters, uint8_t count) {
    const binding::ScriptFunction function = findFunction(name);
    return function != nullptr ? runFunction(function, parameters, count) : Value();
}

}  // namespace pcscreen::dos

using pcscreen::dos::callParameters;
using pcscreen::dos::Value;

extern "C" {

void _retni(int16_t value) {
    callParameters.result = Value(static_cast<int>(value));
}

void _retl(int16_t value) {
    callParameters.result = Value(value != 0);
}
}
