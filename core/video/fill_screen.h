// The screen fill behind CLS: fillScreen, declared with the other entry points in the public
// header. A null or empty text fills with videoState.fillChar.
#pragma once

#include "include/pcscreen/pcscreen.h"
