// The parameter interface over the parameters of the innermost call. Outside every call there are
// no parameters, and a result has nowhere to go.
#include "core/binding/extend.h"

#include "host/runtime/call_parameters.h"
#include "host/runtime/integer_conversion.h"
#include "host/runtime/parameter_type.h"

using pcscreen::runtime::CallParameters;
using pcscreen::runtime::currentCall;
using pcscreen::runtime::Value;

namespace {

const Value* parameterOfCall(int16_t n) {
    const CallParameters* call = currentCall();
    return call != nullptr ? call->parameter(n) : nullptr;
}

}  // namespace

extern "C" {

int16_t _parinfo(int16_t n) {
    const CallParameters* call = currentCall();
    if (call == nullptr) {
        return 0;
    }
    if (n == 0) {
        return call->count();
    }
    const Value* value = call->parameter(n);
    return value != nullptr ? pcscreen::runtime::parameterType(*value) : 0;
}

const char* _parc(int16_t n) {
    CallParameters* call = currentCall();
    return call != nullptr ? call->characters(n) : nullptr;
}

int16_t _parni(int16_t n) {
    // Through a reference, so that no test for a null parameter is left on the common path.
    const CallParameters* call = currentCall();
    if (call == nullptr || !call->holds(n)) {
        return 0;
    }
    const Value& value = call->at(n);
    return std::holds_alternative<double>(value)
               ? pcscreen::runtime::toInt16(std::get<double>(value))
               : 0;
}

int16_t _parl(int16_t n) {
    const Value* value = parameterOfCall(n);
    const bool* logical = value != nullptr ? std::get_if<bool>(value) : nullptr;
    return logical != nullptr && *logical ? 1 : 0;
}

void _retni(int16_t value) {
    if (CallParameters* call = currentCall()) {
        call->setResult(static_cast<double>(value));
    }
}

void _retl(int16_t value) {
    if (CallParameters* call = currentCall()) {
        call->setResult(value != 0);
    }
}

}  // extern "C"
