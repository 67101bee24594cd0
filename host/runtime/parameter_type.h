// What _parinfo(n) answers for a parameter position n of 1 or more: a code for its type, so that
// a function can tell a string from a number before it asks for either.
#pragma once

#include <stdint.h>

#include "host/runtime/value.h"

namespace pcscreen::runtime {

constexpr int16_t parameterNil = 0;  // NIL, or beyond the count
constexpr int16_t parameterCharacter = 1;
constexpr int16_t parameterNumeric = 2;
constexpr int16_t parameterLogical = 4;

int16_t parameterType(const Value& value);

}  // namespace pcscreen::runtime
