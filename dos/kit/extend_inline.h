// The kit's definitions of the parameter interface declared in core/binding/extend.h, inline over
// the call's parameters; dos/CMakeLists.txt includes this header ahead of each binding's source.
// Each accessor answers from the value in its slot: for the constant positions that the script
// functions pass, a test of the kind at a fixed address and one load, where decoding every
// parameter as the call begins would cost each call a loop over all of them.
#pragma once

#include <stdint.h>

#include "core/binding/extend.h"
#include "dos/kit/call_parameters.h"

namespace pcscreen::dos {

// The codes of _parinfo by ValueKind: NIL 0, logical 4, numeric 2, character 1.
inline constexpr uint8_t parameterTypes[] = {0, 4, 4, 2, 1};
static_assert(static_cast<uint8_t>(ValueKind::nil) == 0 &&
                  static_cast<uint8_t>(ValueKind::logicalFalse) == 1 &&
                  static_cast<uint8_t>(ValueKind::logicalTrue) == 2 &&
                  static_cast<uint8_t>(ValueKind::number) == 3 &&
                  static_cast<uint8_t>(ValueKind::string) == 4,
              "parameterTypes follows the order of ValueKind");

// Slots from the count on are NIL already; positions of 0 and below wrap to beyond them all.
[[gnu::always_inline]] inline const Value& valueAt(int16_t n) {
    const uint16_t index = static_cast<uint16_t>(n - 1);
    return index < maxParameters ? callParameters.parameters[index] : nil;
}

}  // namespace pcscreen::dos

extern "C" {

[[gnu::always_inline]] inline int16_t _parinfo(int16_t n) {
    if (n == 0) {
        return pcscreen::dos::callParameters.count;
    }
    const uint8_t kind = static_cast<uint8_t>(pcscreen::dos::valueAt(n).kind);
    return kind < sizeof pcscreen::dos::parameterTypes ? pcscreen::dos::parameterTypes[kind] : 0;
}

[[gnu::always_inline]] inline const char* _parc(int16_t n) {
    const pcscreen::dos::Value& value = pcscreen::dos::valueAt(n);
    return value.kind == pcscreen::dos::ValueKind::string ? value.text : nullptr;
}

[[gnu::always_inline]] inline int16_t _parni(int16_t n) {
    const pcscreen::dos::Value& value = pcscreen::dos::valueAt(n);
    return value.kind == pcscreen::dos::ValueKind::number ? value.number : 0;
}

[[gnu::always_inline]] inline int16_t _parl(int16_t n) {
    const pcscreen::dos::Value& value = pcscreen::dos::valueAt(n);
    return value.kind == pcscreen::dos::ValueKind::logicalTrue ? 1 : 0;
}
}
