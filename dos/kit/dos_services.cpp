#include "pcscreen/dos/program.h"

namespace pcscreen::dos {

namespace {

// INT 21h with AH set; the carry flag reports an error, AX the result or the error code.
struct DosResult {
    uint16_t ax;
    bool carry;
};

DosResult dosCall(uint16_t ax, uint16_t bx, uint16_t cx, const void* dx) {
    bool carry;
    asm volatile("int $0x21"
                 : "+a"(ax), "+b"(bx), "+c"(cx), "=@ccc"(carry)
                 : "d"(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(dx)))
                 : "esi", "edi", "memory");
    return {ax, carry};
}

}  // namespace

int32_t openForReading(const char* path) {
    const DosResult r = dosCall(0x3D00, 0, 0, path);
    return r.carry ? -1 : r.ax;
}

int32_t readFile(uint16_t handle, void* buffer, uint16_t size) {
    const DosResult r = dosCall(0x3F00, handle, size, buffer);
    return r.carry ? -1 : r.ax;
}

void writeFile(uint16_t handle, const void* data, uint16_t size) {
    dosCall(0x4000, handle, size, data);
}

void writeString(uint16_t handle, const char* text) {
    uint16_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    writeFile(handle, text, length);
}

void closeFile(uint16_t handle) {
    dosCall(0x3E00, handle, 0, nullptr);
}

void exitProcess(uint8_t errorLevel) {
    asm volatile("int $0x21" : : "a"(static_cast<uint16_t>(0x4C00 | errorLevel)));
    __builtin_unreachable();
}

}  // namespace pcscreen::dos
