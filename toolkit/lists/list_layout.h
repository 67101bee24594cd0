// Where a list's rows of items lie on today's screen.
#pragma once

#include <stdint.h>

#include "include/pcscreen/lists.h"

namespace pcscreen::toolkit {

struct ItemRows {
    int16_t first;  // the screen row of the first item shown
    int16_t count;
    int16_t left;
    int16_t width;
    int16_t scrollColumn;  // the right border, where the scroll bar goes
};

ItemRows itemRows(const PickList& list);

}  // namespace pcscreen::toolkit
