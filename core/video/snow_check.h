// The switch of the retrace wait before every video-memory store: setSnowCheck, declared with
// the other entry points in the public header.
#pragma once

#include "include/pcscreen/pcscreen.h"
