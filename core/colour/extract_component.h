#pragma once

#include <stdint.h>

namespace pcscreen {

// Copies the n-th component (from 1) of source into destination and returns destination.
// Only the first two characters of separator count:
//   "c"  components divided by c;
//   "cc" components enclosed by c, as quoted fields are (a leading c is stepped over);
//   "oc" components opened by o and closed by c, with no nesting.
// An empty separator or source, a null one, or n below 1 gives an empty component.
// destination holds capacity bytes: a longer component is cut to capacity - 1 characters and
// always terminated; capacity 0 leaves destination untouched.
char* extractComponent(const char* source, const char* separator, int16_t n, char* destination,
                       uint16_t capacity);

}  // namespace pcscreen
