// Which display adapter the firmware reports, and whether the equipment word says colour.
#pragma once

#include <stdint.h>

namespace pcscreen {

int16_t detectAdapter();
// Display combination code of the active display (01h MDA ... 0Ch MCGA), or -1.
int16_t readDisplayCode();
int16_t hasColourVideo();

}  // namespace pcscreen
