// The report of a program run for the host, in the record format of call_list.h: on standard
// output (redirected to a file by the DOSBox set-up) unless reportTo names another handle.
// Buffered; flush before the process ends.
#pragma once

#include <stdint.h>

namespace pcscreen::dos {

void reportTo(uint16_t handle);
void reportText(const char* text);
void reportChar(char c);
void reportDecimal(int16_t value);
void reportHexByte(uint8_t value);
void reportHexWord(uint16_t value);
void reportEndOfLine();
void reportFlush();

}  // namespace pcscreen::dos
