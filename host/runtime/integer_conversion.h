// How a script number reaches a function that asks for a 16-bit integer (_parni).
//
// As a 16-bit C run time converts a double to int: the fraction is dropped (truncation toward
// zero), then only the low 16 bits are kept and read as a signed value. So 300 stays 300,
// -1.9 gives -1, 65535 gives -1, 65536 gives 0 and 98304.5 gives -32768. A NaN or an infinity
// has no integer part and gives 0.
#pragma once

#include <stdint.h>

namespace pcscreen::runtime {

// Numbers beyond 32 bits, infinities and NaN.
int16_t toInt16Wide(double number);

inline int16_t toInt16(double number) {
    // Every number a script usually passes: the conversion truncates toward zero, and the low
    // 16 bits of a 32-bit integer are the low 16 bits of the number.
    if (number > -2147483648.0 && number < 2147483648.0) {
        return static_cast<int16_t>(static_cast<int32_t>(number));
    }
    return toInt16Wide(number);
}

}  // namespace pcscreen::runtime
