// Where a box of the toolkit stands on one axis: at the place its caller gave, or centred on the
// screen while that place is negative.
#pragma once

#include <stdint.h>

namespace pcscreen::toolkit {

inline int16_t placeOrCentre(int16_t place, int16_t size, int16_t screen) {
    return place >= 0 ? place : static_cast<int16_t>((screen - size) / 2);
}

}  // namespace pcscreen::toolkit
