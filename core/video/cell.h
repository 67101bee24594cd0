// A text-mode screen cell: character (code page 437) in the low byte, attribute in the high
// byte. Attribute bits: 0-2 foreground (1 blue, 2 green, 4 red), 3 intensity, 4-6 background,
// 7 blink.
#pragma once

#include <stdint.h>

namespace pcscreen {

using Cell = uint16_t;
using Attribute = uint8_t;

inline Cell makeCell(uint8_t character, uint8_t attribute) {
    return static_cast<Cell>((attribute << 8) | character);
}

}  // namespace pcscreen
