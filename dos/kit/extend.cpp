// The parameter interface over the kit's call frame, with the answers the library relies on for
// missing parameters and parameters of another type, as the host run time gives them.
#include "binding/extend.h"
#include "dos/kit/call_frame.h"

namespace pcscreen::dos {

CallFrame callFrame;

namespace {

// Inline in every accessor, where it is most of the work: one unsigned compare, as positions
// of 0 and below wrap to beyond every count.
[[gnu::always_inline]] inline const Value* parameter(int16_t n) {
    const uint16_t index = static_cast<uint16_t>(n - 1);
    return index < callFrame.count ? &callFrame.parameters[index] : nullptr;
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

Value runFunction(binding::ScriptFunction function, const Value* parameters, uint8_t count) {
    if (count > maxParameters) {
        count = maxParameters;
    }
    callFrame.count = count;
    for (uint8_t i = 0; i < count; ++i) {
        callFrame.parameters[i] = parameters[i];
    }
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
using pcscreen::dos::parameter;
using pcscreen::dos::Value;
using pcscreen::dos::ValueKind;

extern "C" {

// For n of 1 or more, the type of the parameter as the host run time codes it: 0 NIL (or
// beyond the count), 1 character, 2 numeric, 4 logical.
int16_t _parinfo(int16_t n) {
    if (n == 0) {
        return callFrame.count;
    }
    const Value* p = parameter(n);
    if (p == nullptr) {
        return 0;
    }
    switch (p->kind) {
    case ValueKind::string:
        return 1;
    case ValueKind::number:
        return 2;
    case ValueKind::logicalFalse:
    case ValueKind::logicalTrue:
        return 4;
    default:
        return 0;
    }
}

const char* _parc(int16_t n) {
    const Value* p = parameter(n);
    return p != nullptr && p->kind == ValueKind::string ? p->text : nullptr;
}

int16_t _parni(int16_t n) {
    const Value* p = parameter(n);
    return p != nullptr && p->kind == ValueKind::number ? p->number : 0;
}

int16_t _parl(int16_t n) {
    const Value* p = parameter(n);
    return p != nullptr && p->kind == ValueKind::logicalTrue ? 1 : 0;
}

void _retni(int16_t value) {
    callFrame.result = Value(static_cast<int>(value));
}

void _retl(int16_t value) {
    callFrame.result = Value(value != 0);
}

}
