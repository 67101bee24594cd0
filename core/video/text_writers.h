// The string writers behind PRINT, writeText and writeField, declared with the other entry points
// in the public header. Both cut at the end of the screen and nowhere else: a column past the
// right edge runs on into the next row, a negative one into the row above. A null text writes
// nothing.
#pragma once

#include "include/pcscreen/pcscreen.h"
