#pragma once

#include <stdint.h>

namespace pcscreen {

// Replaces standardAttribute with value when value is 0 or more (stored whole, unmasked);
// a negative value only reads it. Returns the value held before the call.
int16_t setStandardAttribute(int16_t value);

}  // namespace pcscreen
