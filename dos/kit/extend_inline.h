// The parameter interface of binding/extend.h, inline over the kit's call frame, where each
// parameter waits in the form its accessors give it: for the constant positions that the script
// functions pass, an accessor is one load from a fixed address.
#pragma once

#include <stdint.h>

#include "dos/kit/call_frame.h"

namespace pcscreen::dos {

inline constexpr Parameter absentParameter{};

// Positions of 0 and below wrap to beyond every slot; slots from the count on are NIL already.
[[gnu::always_inline]] inline const Parameter& parameterAt(int16_t n) {
    const uint16_t index = static_cast<uint16_t>(n - 1);
    return index < maxParameters ? callFrame.parameters[index] : absentParameter;
}

}  // namespace pcscreen::dos

extern "C" {

[[gnu::always_inline]] inline int16_t _parinfo(int16_t n) {
    return n == 0 ? pcscreen::dos::callFrame.count : pcscreen::dos::parameterAt(n).type;
}

[[gnu::always_inline]] inline const char* _parc(int16_t n) {
    return pcscreen::dos::parameterAt(n).text;
}

[[gnu::always_inline]] inline int16_t _parni(int16_t n) {
    return pcscreen::dos::parameterAt(n).number;
}

[[gnu::always_inline]] inline int16_t _parl(int16_t n) {
    return pcscreen::dos::parameterAt(n).logical;
}

}
