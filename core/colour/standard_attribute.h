// The standard attribute that a negative attribute stands for: setStandardAttribute, declared
// with the other entry points in the public header.
#pragma once

#include "include/pcscreen/pcscreen.h"
