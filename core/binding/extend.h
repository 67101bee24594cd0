// The run time's parameter interface, as the script-callable functions use it. Parameters are
// numbered from 1; _parinfo(0) gives the number passed. The run time defines these: the host's
// out of line (host/runtime/extend.cpp); the real-mode kit's accessors inline
// (dos/kit/extend_inline.h), which its build includes ahead of every binding's source.
#pragma once

#include <stdint.h>

extern "C" {

int16_t _parinfo(int16_t n);
// Zero-terminated characters of a string parameter; null when missing or of another type.
const char* _parc(int16_t n);
// A numeric parameter as a signed 16-bit value; 0 when missing or not numeric.
int16_t _parni(int16_t n);
// A logical parameter: 1 true, 0 false; 0 when missing or of another type.
int16_t _parl(int16_t n);
void _retni(int16_t value);
void _retl(int16_t value);
}
