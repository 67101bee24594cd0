#include "pcscreen/dos/program.h"

#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::dos {

namespace {

// INT 21h with AH set; the carry flag reports an error, AX the result or the error code.
struct DosResult {
    uint16_t ax;
    bool carry;
};

DosResult dosCall(uint16_t ax, uint16_t bx, uint16_t cx, const void* dx) {
    bool carry;
    asm volatile(
        "int %[service]"
        : "+a"(ax), "+b"(bx), "+c"(cx), "=@ccc"(carry)
        : "d"(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(dx))), [service] "i"(
                                                                           bios::dosService)
        : "esi", "edi", "memory");
    return {ax, carry};
}

}  // namespace

int32_t openForReading(const char* path) {
    const DosResult r = dosCall(platform::makeWord(bios::int21::openFile, 0), 0, 0, path);
    return r.carry ? -1 : r.ax;
}

int32_t readFile(uint16_t handle, void* buffer, uint16_t size) {
    const DosResult r = dosCall(platform::makeWord(bios::int21::readFile, 0), handle, size, buffer);
    return r.carry ? -1 : r.ax;
}

void writeFile(uint16_t handle, const void* data, uint16_t size) {
    dosCall(platform::makeWord(bios::int21::writeFile, 0), handle, size, data);
}

void writeString(uint16_t handle, const char* text) {
    uint16_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    writeFile(handle, text, length);
}

void closeFile(uint16_t handle) {
    dosCall(platform::makeWord(bios::int21::closeFile, 0), handle, 0, nullptr);
}

void exitProcess(uint8_t errorLevel) {
    asm volatile(
        "int %[service]"
        :
        : "a"(platform::makeWord(bios::int21::terminate, errorLevel)), [service] "i"(
                                                                           bios::dosService));
    __builtin_unreachable();
}

}  // namespace pcscreen::dos
