// The real-mode runs of text and of framed rows: each one string loop with ES on the video
// segment. For text, an odd offset, which only BIOS data can give, goes cell by cell so that a
// word straddling FFFFh wraps inside the segment; with an even one DI wraps by itself.
#include "platform/platform.h"

namespace pcscreen::platform {

uint16_t storeText(uint16_t segment, uint16_t offset, const uint8_t* text, uint16_t count,
                   uint8_t attribute) {
    if ((offset & 1u) != 0) {
        uint16_t stored = 0;
        for (; stored != count && text[stored] != 0; ++stored) {
            pokeWord(segment, offset, makeWord(attribute, text[stored]));
            offset = static_cast<uint16_t>(offset + 2);
        }
        return stored;
    }
    uint16_t left = count;
    asm volatile("pushw %%es\n\t"
                 "movw %w[segment], %%es\n\t"
                 "cld\n\t"
                 "jcxz 2f\n"
                 "1:\n\t"
                 "lodsb\n\t"
                 "testb %%al, %%al\n\t"
                 "jz 2f\n\t"
                 "stosw\n\t"
                 "loop 1b\n"
                 "2:\n\t"
                 "popw %%es"
                 : "+S"(text), "+D"(offset), "+c"(left)
                 : [segment] "r"(segment), "a"(static_cast<uint16_t>(attribute << 8))
                 : "memory");
    return static_cast<uint16_t>(count - left);
}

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
    asm volatile("movw %w[segment], %%ax\n\t"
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
