// The real-mode runs of text and of framed rows: each one string loop with ES on the video
// segment. For text, an odd offset, which only BIOS data can give, stores a byte at a time so
// that a cell straddling FFFFh wraps inside the segment; with an even one DI wraps by itself.
#include "platform/platform.h"

namespace pcscreen::platform {

uint16_t storeText(uint16_t segment, uint16_t offset, const uint8_t* text, uint16_t count,
                   uint8_t attribute) {
    uint16_t left = count;
    asm volatile("pushw %%es\n\t"
                 "movw %w[segment], %%es\n\t"
                 "cld\n\t"
                 "jcxz 3f\n\t"
                 "testw $1, %%di\n\t"
                 "jnz 2f\n"
                 "1:\n\t"
                 "lodsb\n\t"
                 "testb %%al, %%al\n\t"
                 "jz 3f\n\t"
                 "stosw\n\t"
                 "loop 1b\n\t"
                 "jmp 3f\n"
                 "2:\n\t"
                 "lodsb\n\t"
                 "testb %%al, %%al\n\t"
                 "jz 3f\n\t"
                 "stosb\n\t"
                 "movb %%ah, %%al\n\t"
                 "stosb\n\t"
                 "loop 2b\n"
                 "3:\n\t"
                 "popw %%es"
                 : "+S"(text), "+D"(offset), "+c"(left)
                 : [segment] "r"(segment), "a"(static_cast<uint16_t>(attribute << 8))
                 : "memory");
    return static_cast<uint16_t>(count - left);
}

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
