// What the field kinds share: the value without blanks at either end, and whether nothing was
// typed.
#pragma once

#include <stdint.h>

#include "include/pcscreen/field.h"

namespace pcscreen::toolkit {

void trimmedCopy(const char* text, char* out, uint16_t size);

// Blanks and a template's fixed characters only.
bool isBlank(const Field& f);

}  // namespace pcscreen::toolkit
