// The hardware cursor: setCursor, declared with the other entry points in the public header.
#pragma once

#include "include/pcscreen/pcscreen.h"
