// The parameter interface over the player's call frame, with the answers the library relies
// on for missing parameters and parameters of another type, as the host run time gives them.
#include "binding/extend.h"
#include "dos/call_frame.h"

namespace pcscreen::dos {

CallFrame callFrame;

namespace {

const Value* parameter(int16_t n) {
    if (n < 1 || n > callFrame.count) {
        return nullptr;
    }
    return &callFrame.parameters[n - 1];
}

}  // namespace

}  // namespace pcscreen::dos

using pcscreen::dos::Argument;
using pcscreen::dos::callFrame;
using pcscreen::dos::parameter;

extern "C" {

// For n of 1 or more, the type of the parameter as the host run time codes it: 0 NIL (or
// beyond the count), 1 character, 2 numeric, 4 logical.
int16_t _parinfo(int16_t n) {
    if (n == 0) {
        return callFrame.count;
    }
    const auto* p = parameter(n);
    if (p == nullptr) {
        return 0;
    }
    switch (p->kind) {
    case Argument::string:
        return 1;
    case Argument::number:
        return 2;
    case Argument::logicalFalse:
    case Argument::logicalTrue:
        return 4;
    default:
        return 0;
    }
}

const char* _parc(int16_t n) {
    const auto* p = parameter(n);
    return p != nullptr && p->kind == Argument::string ? p->text : nullptr;
}

int16_t _parni(int16_t n) {
    const auto* p = parameter(n);
    return p != nullptr && p->kind == Argument::number ? p->number : 0;
}

int16_t _parl(int16_t n) {
    const auto* p = parameter(n);
    return p != nullptr && p->kind == Argument::logicalTrue ? 1 : 0;
}

void _retni(int16_t value) {
    callFrame.result = {Argument::number, value, nullptr};
}

void _retl(int16_t value) {
    callFrame.result = {value != 0 ? Argument::logicalTrue : Argument::logicalFalse,
                        static_cast<int16_t>(value != 0), nullptr};
}

}
