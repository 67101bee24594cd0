// One INT 21h call for the kit's sources: the registers it takes and gives back, and the near
// address of a pointer into the program (a .COM's ES is its DS, so DI points into it as DX does).
#pragma once

#include <stdint.h>

#include "pcscreen/dos/files.h"
#include "platform/bios_data.h"

namespace pcscreen::dos {

struct DosRegisters {
    uint16_t ax = 0;
    uint16_t bx = 0;
    uint16_t cx = 0;
    uint16_t dx = 0;
    uint16_t si = 0;
    uint16_t di = 0;
};

// The carry flag reports an error, its code in AX.
inline DosError dosCall(DosRegisters& r) {
    bool carry;
    asm volatile("int %[service]"
                 : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "+S"(r.si), "+D"(r.di),
                   "=@ccc"(carry)
                 : [service] "i"(bios::dosService)
                 : "memory");
    return carry ? static_cast<DosError>(r.ax) : DosError::none;
}

inline uint16_t near(const void* pointer) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(pointer));
}

}  // namespace pcscreen::dos
