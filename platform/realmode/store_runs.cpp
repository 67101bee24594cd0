// The real-mode run of framed rows: one string loop with ES on the video segment.
#include "platform/platform.h"

namespace pcscreen::platform {

// BX walks the rows' starts, DX counts a part's rows, SI walks the parts and BP holds the
// record for the count and the stride (BP addresses through SS, which is DS in every program
// the compiler makes). No row reaches FFFFh (the callers check), so no word straddles the end
// of the segment.
static_assert(__builtin_offsetof(FramedRows::Part, inner) == 2 &&
                  __builtin_offsetof(FramedRows::Part, last) == 4 &&
                  __builtin_offsetof(FramedRows::Part, rows) == 6 &&
                  sizeof(FramedRows::Part) == 8 && __builtin_offsetof(FramedRows, count) == 24 &&
                  __builtin_offsetof(FramedRows, stride) == 26,
              "the string loop reads the fields at these offsets");
void storeFramedRows(uint16_t segment, uint16_t offset, const FramedRows& rows) {
    const FramedRows* parts = &rows;
    asm volatile(
        "movw %w[segment], %%ax\n\t"
        "pushw %%es\n\t"
        "movw %%ax, %%es\n\t"
        "pushw %%bp\n\t"
        "movw %%si, %%bp\n\t"
        "cld\n"
        "1:\n\t"
        "movw 6(%%si), %%dx\n\t"
        "testw %%dx, %%dx\n\t"
        "jz 3f\n"
        "2:\n\t"
        "movw %%bx, %%di\n\t"
        "movw (%%si), %%ax\n\t"
        "stosw\n\t"
        "movw 2(%%si), %%ax\n\t"
        "movw 24(%%bp), %%cx\n\t"
        "rep stosw\n\t"
        "movw 4(%%si), %%ax\n\t"
        "stosw\n\t"
        "addw 26(%%bp), %%bx\n\t"
        "decw %%dx\n\t"
        "jnz 2b\n"
        "3:\n\t"
        "addw $8, %%si\n\t"
        "leaw 24(%%bp), %%ax\n\t"
        "cmpw %%ax, %%si\n\t"
        "jne 1b\n\t"
        "popw %%bp\n\t"
        "popw %%es"
        : "+b"(offset), "+S"(parts)
        : [segment] "rm"(segment)
        : "eax", "ecx", "edx", "edi", "memory");
}

}  // namespace pcscreen::platform
