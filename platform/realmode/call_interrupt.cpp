// The real-mode service call: out of line, so that one copy of the register traffic serves every
// call site.
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::platform {

// Firmware and drivers may change SI, DI, BP and ES, which the compiled code relies on: BP and
// ES are saved around the call, SI and DI are declared lost. int takes its number as an
// immediate, so the asm picks one of five int instructions; SI carries the number in and comes
// back 0 when no service was called. mov leaves the flags alone, so ZF is the service's.
void callInterrupt(uint8_t number, Registers& registers) {
    uint16_t ax = registers.ax;
    uint16_t bx = registers.bx;
    uint16_t cx = registers.cx;
    uint16_t dx = registers.dx;
    uint16_t served = number;
    bool zero;
    asm volatile(
        "pushl %%ebp\n\t"
        "pushw %%es\n\t"
        "cmpw %[video], %5\n\t"
        "je 1f\n\t"
        "cmpw %[equipment], %5\n\t"
        "je 2f\n\t"
        "cmpw %[keyboard], %5\n\t"
        "je 3f\n\t"
        "cmpw %[dos], %5\n\t"
        "je 4f\n\t"
        "cmpw %[mouse], %5\n\t"
        "je 5f\n\t"
        "xorw %5, %5\n\t"
        "jmp 7f\n"
        "1:\tint %[video]\n\t"
        "jmp 6f\n"
        "2:\tint %[equipment]\n\t"
        "jmp 6f\n"
        "3:\tint %[keyboard]\n\t"
        "jmp 6f\n"
        "4:\tint %[dos]\n\t"
        "jmp 6f\n"
        "5:\tint %[mouse]\n"
        "6:\tmovw $1, %5\n"
        "7:\tpopw %%es\n\t"
        "popl %%ebp"
        : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx), "=@ccz"(zero), "+S"(served)
        : [video] "i"(bios::videoService), [equipment] "i"(bios::equipmentService),
          [keyboard] "i"(bios::keyboardService), [dos] "i"(bios::dosService),
          [mouse] "i"(bios::mouseService)
        : "edi", "memory");
    if (served == 0) {
        return;
    }
    registers.ax = ax;
    registers.bx = bx;
    registers.cx = cx;
    registers.dx = dx;
    registers.zeroFlag = zero;
}

}  // namespace pcscreen::platform
