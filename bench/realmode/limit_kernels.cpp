#include "bench/realmode/limit_kernels.h"

#include <stdint.h>

#include "bench/workload.h"
#include "platform/bios_data.h"

namespace pcscreen::realmode_bench {

namespace {

constexpr uint16_t rowBytes = 160;
constexpr uint16_t textCell = 0x1F20;
// Shadows write the attribute byte alone, so the characters underneath stay as they were.
constexpr uint8_t shadowAttribute = 0x08;

inline uint16_t cell(uint8_t character) {
    return static_cast<uint16_t>(0x1F00 | character);
}

void fill(uint16_t count) {
    uint16_t offset = 0;
    asm volatile(
        "pushw %%es\n\t"
        "movw %w[segment], %%es\n\t"
        "cld\n\t"
        "rep stosw\n\t"
        "popw %%es"
        : "+c"(count), "+D"(offset)
        : "a"(textCell), [segment] "r"(bios::colourTextSegment)
        : "memory");
}

// Rows of a box: corner, rep stosw of the inner cells, corner; then the next row. The frame
// is the single-line one of the workload.
void box(uint16_t top, uint16_t left, uint16_t width, uint16_t height) {
    const uint16_t start = static_cast<uint16_t>(top * rowBytes + left * 2);
    const uint16_t inner = static_cast<uint16_t>(width - 2);
    const uint16_t skip = static_cast<uint16_t>(rowBytes - width * 2);
    const uint8_t* f = bench::singleFrame;
    const uint16_t topLeft = cell(f[0]);
    const uint16_t edge = cell(f[1]);
    const uint16_t topRight = cell(f[2]);
    const uint16_t side = cell(f[3]);
    const uint16_t bottomRight = cell(f[4]);
    const uint16_t bottomLeft = cell(f[6]);
    const uint16_t fillCell = textCell;
    uint16_t middleRows = static_cast<uint16_t>(height - 2);
    uint16_t offset = start;
    // ES is kept in DX rather than on the stack, which the memory operands are relative to.
    asm volatile(
        "movw %%es, %%dx\n\t"
        "movw %w[segment], %%es\n\t"
        "cld\n\t"
        // top row
        "movw %[topLeft], %%ax\n\t"
        "stosw\n\t"
        "movw %[top], %%ax\n\t"
        "movw %[inner], %%cx\n\t"
        "rep stosw\n\t"
        "movw %[topRight], %%ax\n\t"
        "stosw\n\t"
        "addw %[skip], %%di\n\t"
        // middle rows
        "1:\n\t"
        "movw %[side], %%ax\n\t"
        "stosw\n\t"
        "movw %[fillCell], %%ax\n\t"
        "movw %[inner], %%cx\n\t"
        "rep stosw\n\t"
        "movw %[side], %%ax\n\t"
        "stosw\n\t"
        "addw %[skip], %%di\n\t"
        "decw %[rows]\n\t"
        "jnz 1b\n\t"
        // bottom row
        "movw %[bottomLeft], %%ax\n\t"
        "stosw\n\t"
        "movw %[top], %%ax\n\t"
        "movw %[inner], %%cx\n\t"
        "rep stosw\n\t"
        "movw %[bottomRight], %%ax\n\t"
        "stosw\n\t"
        "movw %%dx, %%es"
        : [rows] "+m"(middleRows), "+D"(offset)
        : [segment] "r"(bios::colourTextSegment), [inner] "m"(inner), [skip] "m"(skip),
          [topLeft] "m"(topLeft), [top] "m"(edge), [topRight] "m"(topRight), [side] "m"(side),
          [bottomRight] "m"(bottomRight), [bottomLeft] "m"(bottomLeft), [fillCell] "m"(fillCell)
        : "eax", "ecx", "edx", "memory");
}

// count attribute bytes of a row from offset on: the odd one and pair first, then four a pass
// at fixed displacements.
void rowAttributes(uint16_t offset, uint16_t count) {
    asm volatile(
        "pushw %%es\n\t"
        "movw %w[segment], %%es\n\t"
        "shrw $1, %%cx\n\t"
        "jnc 1f\n\t"
        "movb %%al, %%es:(%%di)\n\t"
        "addw $2, %%di\n"
        "1:\n\t"
        "shrw $1, %%cx\n\t"
        "jnc 2f\n\t"
        "movb %%al, %%es:(%%di)\n\t"
        "movb %%al, %%es:2(%%di)\n\t"
        "addw $4, %%di\n"
        "2:\n\t"
        "jcxz 4f\n"
        "3:\n\t"
        "movb %%al, %%es:(%%di)\n\t"
        "movb %%al, %%es:2(%%di)\n\t"
        "movb %%al, %%es:4(%%di)\n\t"
        "movb %%al, %%es:6(%%di)\n\t"
        "addw $8, %%di\n\t"
        "loop 3b\n"
        "4:\n\t"
        "popw %%es"
        : "+D"(offset), "+c"(count)
        : [segment] "r"(bios::colourTextSegment), "a"(shadowAttribute)
        : "cc", "memory");
}

// count attribute bytes from offset on, step bytes apart.
void attributes(uint16_t offset, uint16_t count, uint16_t step) {
    asm volatile(
        "pushw %%es\n\t"
        "movw %w[segment], %%es\n\t"
        "cld\n\t"
        "1:\n\t"
        "stosb\n\t"
        "addw %[step], %%di\n\t"
        "loop 1b\n\t"
        "popw %%es"
        : "+D"(offset), "+c"(count)
        : [segment] "r"(bios::colourTextSegment),
          "a"(shadowAttribute), [step] "r"(static_cast<uint16_t>(step - 1))
        : "memory");
}

}  // namespace

void limitFill(uint16_t count) {
    fill(count);
}

void limitText(const char* text) {
    uint16_t offset = 10 * rowBytes;
    uint16_t limit = 2000 - 800;
    asm volatile(
        "pushw %%es\n\t"
        "movw %w[segment], %%es\n\t"
        "cld\n\t"
        "movb $0x1F, %%ah\n\t"
        "1:\n\t"
        "lodsb\n\t"
        "testb %%al, %%al\n\t"
        "jz 2f\n\t"
        "stosw\n\t"
        "loop 1b\n\t"
        "2:\n\t"
        "popw %%es"
        : "+S"(text), "+D"(offset), "+c"(limit)
        : [segment] "r"(bios::colourTextSegment)
        : "eax", "memory");
}

// The skip stops at the text's end; the text loop at its end or the field's; rep stosw pads.
// The width comes in a register: a memory operand relative to the stack would move with the
// push of ES.
void limitField(uint16_t width) {
    const char* text = bench::fieldText;
    uint16_t offset = 10 * rowBytes;
    uint16_t count = bench::fieldSkip;
    asm volatile(
        "pushw %%es\n\t"
        "movw %w[segment], %%es\n\t"
        "cld\n"
        "1:\n\t"
        "cmpb $0, (%%si)\n\t"
        "jz 2f\n\t"
        "incw %%si\n\t"
        "loop 1b\n"
        "2:\n\t"
        "movw %w[width], %%cx\n\t"
        "movb $0x1F, %%ah\n"
        "3:\n\t"
        "lodsb\n\t"
        "testb %%al, %%al\n\t"
        "jz 4f\n\t"
        "stosw\n\t"
        "loop 3b\n"
        "4:\n\t"
        "movb $0x20, %%al\n\t"
        "rep stosw\n\t"
        "popw %%es"
        : "+S"(text), "+D"(offset), "+c"(count)
        : [segment] "r"(bios::colourTextSegment), [width] "b"(width)
        : "eax", "memory");
}

void limitShadowStrip(uint16_t count) {
    rowAttributes(static_cast<uint16_t>(11 * rowBytes + 1), count);
}

void limitBox(uint16_t width, uint16_t height) {
    box(0, 0, width, height);
}

void limitShadowedBox(uint16_t top, uint16_t left, uint16_t width, uint16_t height) {
    box(top, left, width, height);
    const uint16_t corner = static_cast<uint16_t>((top + 1) * rowBytes + (left + width) * 2 + 1);
    attributes(corner, height, rowBytes);
    attributes(static_cast<uint16_t>(corner + 2), height, rowBytes);
    rowAttributes(static_cast<uint16_t>((top + height) * rowBytes + (left + 2) * 2 + 1),
                  static_cast<uint16_t>(width - 2));
}

}  // namespace pcscreen::realmode_bench
