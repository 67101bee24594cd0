// The kit's call frame: the parameters decoded as the call begins, with the answers the library
// relies on for missing parameters and parameters of another type, as the host run time gives
// them (the accessors that read them are inline, in extend_inline.h); and the results.
#include "binding/extend.h"
#include "dos/kit/call_frame.h"

namespace pcscreen::dos {

CallFrame callFrame;

namespace {

// The codes of _parinfo.
constexpr uint8_t characterType = 1;
constexpr uint8_t numericType = 2;
constexpr uint8_t logicalType = 4;

Parameter decoded(const Value& value) {
    Parameter p;
    switch (value.kind) {
    case ValueKind::string:
        p.text = value.text;
        p.type = characterType;
        break;
    case ValueKind::number:
        p.number = value.number;
        p.type = numericType;
        break;
    case ValueKind::logicalTrue:
        p.logical = 1;
        p.type = logicalType;
        break;
    case ValueKind::logicalFalse:
        p.type = logicalType;
        break;
    default:
        break;
    }
    return p;
}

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

void loadCallFrame(const Value* parameters, uint8_t count) {
    if (count > maxParameters) {
        count = maxParameters;
    }
    // Past this call's count, what the last call left goes back to NIL.
    for (uint8_t i = count; i < callFrame.count; ++i) {
        callFrame.parameters[i] = Parameter();
    }
    for (uint8_t i = 0; i < count; ++i) {
        callFrame.parameters[i] = decoded(parameters[i]);
    }
    callFrame.count = count;
}

Value runFunction(binding::ScriptFunction function, const Value* parameters, uint8_t count) {
    loadCallFrame(parameters, count);
    callFrame.result = Value();
    function();
    return callFrame.result;
}

int16_t hasFunction(const char* name) {
    return findFunction(name) != nullptr ? 1 : 0;
}

Value callFunction(const char* name, const Value* parameters, uint8_t count) {
    const binding::ScriptFunction function = findFunction(name);
    return function != nullptr ? runFunction(function, parameters, count) : Value();
}

}  // namespace pcscreen::dos

using pcscreen::dos::callFrame;
using pcscreen::dos::Value;

extern "C" {

void _retni(int16_t value) {
    callFrame.result = Value(static_cast<int>(value));
}

void _retl(int16_t value) {
    callFrame.result = Value(value != 0);
}

}
