// The shadow engine: paints a drop shadow beside a rectangle of the screen, in the direction,
// attribute and characters of shadowSettings. Its entry point, drawShadow, is declared with the
// others in the public header.
#pragma once

#include "include/pcscreen/pcscreen.h"
