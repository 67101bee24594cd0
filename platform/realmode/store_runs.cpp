// The real-mode run of framed rows: one string loop with ES on the video segment.
#include "platform/platform.h"

namespace pcscreen::platform {

// BX walks the rows' starts, DX counts them; the fields are read through SI. No row reaches
// FFFFh (the callers check), so no word straddles the end of the segment.
static_assert(__builtin_offsetof(FramedRows, inner) == 2 &&
                  __builtin_offsetof(FramedRows, last) == 4 &&
                  __builtin_offsetof(FramedRows, count) == 6 &&
                  __builtin_offsetof(FramedRows, rows) == 8 &&
                  __builtin_offsetof(FramedRows, stride) == 10,
              "the string loop reads the fields at these offsets");
void storeFramedRows(uint16_t segment, uint16_t offset, const FramedRows& rows) {
    if (rows.rows == 0) {
        return;
    }
    asm volatile("movw %w[segment], %%ax\n\t"
                 "pushw %%es\n\t"
                 "movw %%ax, %%es\n\t"
                 "movw 8(%%si), %%dx\n\t"
                 "cld\n"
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
                 "jnz 1b\n\t"
                 "popw %%es"
                 : "+b"(offset)
                 : [segment] "rm"(segment), "S"(&rows)
                 : "eax", "ecx", "edx", "edi", "memory");
}

}  // namespace pcscreen::platform
