// The parameter interface over the innermost parameter frame. Outside every call there are no
// parameters, and a result has nowhere to go.
#include "core/binding/extend.h"

#include "host/runtime/integer_conversion.h"
#include "host/runtime/parameter_frame.h"
#include "host/runtime/parameter_type.h"

using pcscreen::runtime::currentFrame;
using pcscreen::runtime::ParameterFrame;
using pcscreen::runtime::Value;

namespace {

const Value* parameterOfCall(int16_t n) {
    const ParameterFrame* frame = currentFrame();
    return frame != nullptr ? frame->parameter(n) : nullptr;
}

}  // namespace

extern "C" {

int16_t _parinfo(int16_t n) {
    const ParameterFrame* frame = currentFrame();
    if (frame == nullptr) {
        return 0;
    }
    if (n == 0) {
        return frame->count();
    }
    const Value* value = frame->parameter(n);
    return value != nullptr ? pcscreen::runtime::parameterType(*value) : 0;
}

const char* _parc(int16_t n) {
    ParameterFrame* frame = currentFrame();
    return frame != nullptr ? frame->characters(n) : nullptr;
}

int16_t _parni(int16_t n) {
    // Through a reference, so that no test for a null parameter is left on the common path.
    const ParameterFrame* frame = currentFrame();
    if (frame == nullptr || !frame->holds(n)) {
        return 0;
    }
    const Value& value = frame->at(n);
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
    if (ParameterFrame* frame = currentFrame()) {
        frame->setResult(static_cast<double>(value));
    }
}

void _retl(int16_t value) {
    if (ParameterFrame* frame = currentFrame()) {
        frame->setResult(value != 0);
    }
}

}  // extern "C"
