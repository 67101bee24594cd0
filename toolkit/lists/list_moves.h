// The bar's move that keys, the wheel and the scroll bar share.
#pragma once

#include <stdint.h>

#include "include/pcscreen/lists.h"

namespace pcscreen::toolkit {

// By up to n items, the rows shown following the bar as it leaves them; by a page, the bar
// keeps its row and the items move under it as far as there are items. Clears the search.
StepOutcome moveBar(PickList& list, int32_t n, int16_t rows, bool page);

}  // namespace pcscreen::toolkit
