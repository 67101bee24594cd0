// The real-mode back end's inline definitions of the platform primitives (platform/platform.h),
// for a DOS program built with g++ -m16; the service call and the rows are out of line
// (call_interrupt.cpp, store_rows.cpp).
//
// The compiler keeps DS = ES = SS and knows nothing of other segments, so every far access is
// one small asm statement that loads FS (which the compiled code never uses) and moves through
// it; the block store borrows ES for rep stosw and puts it back. Offsets are 16-bit registers
// so that an access wraps inside its segment as the processor's 16-bit addressing does.
#pragma once

#include <stdint.h>

namespace pcscreen::platform {

inline uint8_t peekByte(uint16_t segment, uint16_t offset) {
    uint8_t value;
    asm volatile("movw %1, %%fs\n\tmovb %%fs:(%2), %0"
                 : "=q"(value)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return value;
}

// A word at offset FFFFh would fault on a 386; two byte loads wrap inside the segment as the
// library expects. Always inlined: most callers pass a constant BIOS offset, for which the wrap
// test folds away, and -Oz otherwise keeps out-of-line copies that cost more than the loads.
[[gnu::always_inline]] inline uint16_t peekWord(uint16_t segment, uint16_t offset) {
    if (offset == 0xFFFFu) {
        return static_cast<uint16_t>(peekByte(segment, offset) | (peekByte(segment, 0) << 8));
    }
    uint16_t value;
    asm volatile("movw %1, %%fs\n\tmovw %%fs:(%2), %0"
                 : "=r"(value)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return value;
}

inline void pokeByte(uint16_t segment, uint16_t offset, uint8_t value) {
    asm volatile("movw %0, %%fs\n\tmovb %2, %%fs:(%1)"
                 :
                 : "r"(segment), "b"(offset), "q"(value)
                 : "memory");
}

inline void pokeWord(uint16_t segment, uint16_t offset, uint16_t value) {
    if (offset == 0xFFFFu) {
        pokeByte(segment, offset, static_cast<uint8_t>(value));
        pokeByte(segment, 0, static_cast<uint8_t>(value >> 8));
        return;
    }
    asm volatile("movw %0, %%fs\n\tmovw %2, %%fs:(%1)"
                 :
                 : "r"(segment), "b"(offset), "r"(value)
                 : "memory");
}

// count words from offset on, the offset wrapping inside the segment. rep stosw with a 16-bit
// DI wraps by itself, except for a word straddling FFFFh, which only an odd offset can meet.
inline void storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count) {
    if ((offset & 1u) != 0) {
        for (; count != 0; --count, offset = static_cast<uint16_t>(offset + 2)) {
            pokeWord(segment, offset, value);
        }
        return;
    }
    asm volatile(
        "pushw %%es\n\t"
        "movw %0, %%es\n\t"
        "cld\n\t"
        "rep stosw\n\t"
        "popw %%es"
        : "+r"(segment), "+D"(offset), "+c"(count)
        : "a"(value)
        : "memory");
}

// rep movsw from the program's data; the cells end before FFFFh, so DI never wraps.
inline void storeCells(uint16_t segment, uint16_t offset, const uint16_t* cells, uint16_t count) {
    asm volatile(
        "pushw %%es\n\t"
        "movw %0, %%es\n\t"
        "cld\n\t"
        "rep movsw\n\t"
        "popw %%es"
        : "+r"(segment), "+D"(offset), "+c"(count), "+S"(cells)
        :
        : "memory");
}

// Stores through FS, each attribute byte one past its cell's offset (the sum wraps inside the
// segment as the offset does). A row from left to right, the long strip of a shadow, goes four
// cells a pass at fixed displacements once the odd cells are stored; any other step one a pass.
// Inline: its one caller, the shadow's strip store, would otherwise pay a call and a second
// prologue for each strip.
inline void storeAttributes(uint16_t segment, uint16_t offset, uint16_t step, uint16_t count,
                            uint8_t attribute) {
    asm volatile(
        "movw %w[segment], %%fs\n\t"
        "cmpw $2, %[step]\n\t"
        "jne 4f\n\t"
        "shrw $1, %%cx\n\t"
        "jnc 1f\n\t"
        "movb %%al, %%fs:1(%%di)\n\t"
        "addw $2, %%di\n"
        "1:\n\t"
        "shrw $1, %%cx\n\t"
        "jnc 2f\n\t"
        "movb %%al, %%fs:1(%%di)\n\t"
        "movb %%al, %%fs:3(%%di)\n\t"
        "addw $4, %%di\n"
        "2:\n\t"
        "jcxz 6f\n"
        "3:\n\t"
        "movb %%al, %%fs:1(%%di)\n\t"
        "movb %%al, %%fs:3(%%di)\n\t"
        "movb %%al, %%fs:5(%%di)\n\t"
        "movb %%al, %%fs:7(%%di)\n\t"
        "addw $8, %%di\n\t"
        "loop 3b\n\t"
        "jmp 6f\n"
        "4:\n\t"
        "jcxz 6f\n"
        "5:\n\t"
        "movb %%al, %%fs:1(%%di)\n\t"
        "addw %[step], %%di\n\t"
        "loop 5b\n"
        "6:"
        : "+D"(offset), "+c"(count)
        : [segment] "r"(segment), [step] "r"(step), "a"(attribute)
        : "cc", "memory");
}

// A string loop with ES on the video segment. An odd offset, which only BIOS data can give,
// stores a byte at a time so that a cell straddling FFFFh wraps inside the segment; with an even
// one DI wraps by itself. Inline in its two callers, the text writers: a call would cost each of
// them the stack arguments and the saves of SI and DI, in more bytes than a copy of the loop.
[[gnu::always_inline]] inline uint16_t storeText(uint16_t segment, uint16_t offset,
                                                 const uint8_t* text, uint16_t count,
                                                 uint8_t attribute) {
    uint16_t left = count;
    asm volatile(
        "pushw %%es\n\t"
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

inline uint8_t inPort(Port port) {
    uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "d"(port));
    return value;
}

inline void outPort(Port port, uint8_t value) {
    asm volatile("outb %0, %1" : : "a"(value), "d"(port));
}

inline void disableInterrupts() {
    asm volatile("cli" : : : "memory");
}

inline void enableInterrupts() {
    asm volatile("sti" : : : "memory");
}

}  // namespace pcscreen::platform
