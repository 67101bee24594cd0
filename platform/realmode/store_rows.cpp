// The real-mode rows: one string loop with ES on the video segment, out of line so that one copy
// serves every caller.
#include "platform/platform.h"

namespace pcscreen::platform {

// BX walks the rows' starts, DX counts the rows, SI holds the record. No row reaches FFFFh (the
// callers check), so no word straddles the end of the segment.
static_assert(__builtin_offsetof(CellRows, run) == 2 && __builtin_offsetof(CellRows, last) == 4 &&
                  __builtin_offsetof(CellRows, count) == 6 &&
                  __builtin_offsetof(CellRows, rows) == 8 &&
                  __builtin_offsetof(CellRows, stride) == 10,
              "the string loop reads the fields at these offsets");
void storeRows(uint16_t segment, uint16_t offset, const CellRows& rows) {
    asm volatile(
        "movw %w[segment], %%ax\n\t"
        "pushw %%es\n\t"
        "movw %%ax, %%es\n\t"
        "cld\n\t"
        "movw 8(%%si), %%dx\n\t"
        "testw %%dx, %%dx\n\t"
        "jz 2f\n"
        "1:\n\t"
        "movw %%bx, %%di\n\t"
        "movw (%%si), %%ax\n\t"
        "stosw\n\t"
        "movw 2(%%si), %%ax\n\t"
        "movw 6(%%si), %%cx\n\t"
        "rep stosw\n\t"
        "movw 4(%%si), %%ax\n\t"
        "stosw\n\t"
        "addw 10(%%si), %%bx\n\t"
        "decw %%dx\n\t"
        "jnz 1b\n"
        "2:\n\t"
        "popw %%es"
        : "+b"(offset)
        : "S"(&rows), [segment] "rm"(segment)
        : "eax", "ecx", "edx", "edi", "memory");
}

}  // namespace pcscreen::platform
