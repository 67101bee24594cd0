#pragma once

#include <stdint.h>

namespace pcscreen {

// Moves the hardware cursor of the active page; only the low 8 bits of each argument count.
void setCursor(int16_t row, int16_t column);

}  // namespace pcscreen
