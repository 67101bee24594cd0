// Hand-written real-mode limit kernels: the plainest string-instruction loops that store the
// cells of each measured operation into colour text video memory (B800h), with no checks and
// no bookkeeping beyond what the job needs. Each takes the size that BENCH.COM measures it at.
#pragma once

#include <stdint.h>

namespace pcscreen::realmode_bench {

void limitFill(uint16_t count);  // rep stosw of count cells
// lodsb / stosw of a zero-terminated text in attribute 1Fh from row 10 on
void limitText(const char* text);
// a field of width cells at row 10: 10 characters passed over, the text, spaces to the width
void limitField(uint16_t width);
void limitShadowStrip(uint16_t count);  // the attribute byte of count cells of row 11
// frame and fill of a box at the top-left corner, a rep stosw a row
void limitBox(uint16_t width, uint16_t height);
// a box and its two-column shadow below and to the right
void limitShadowedBox(uint16_t top, uint16_t left, uint16_t width, uint16_t height);

}  // namespace pcscreen::realmode_bench
