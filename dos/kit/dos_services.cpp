/*
 * Carries out file work and the process exit through DOS's INT 21h. Most calls go through one
 * helper that loads AX, BX, CX and DX and hands back AX with the error; seeking and renaming load
 * the registers themselves, since one needs DX back and the other needs DI. The handle that
 * opening or creating returns is what reading, writing, seeking and closing take.
 */
#include "pcscreen/dos/program.h"

#include "dos/kit/dos_call.h"
#include "dos/runner/scripted_run.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::dos {

namespace {

// On an error AX holds DOS's error code and not an answer, so the value is given as 0 and the code
// travels in error alone.
FileResult axResult(uint8_t function, uint8_t al, uint16_t bx, uint16_t cx, const void* dx) {
    DosRegisters r;
    r.ax = platform::makeWord(function, al);
    r.bx = bx;
    r.cx = cx;
    r.dx = near(dx);
    const DosError error = dosCall(r);
    return {error == DosError::none ? r.ax : uint16_t{0}, error};
}

}  // namespace

FileResult createFile(const char* path, FileAttributes attributes) {
    return axResult(bios::int21::createFile, 0, 0, static_cast<uint16_t>(attributes), path);
}

FileResult openFile(const char* path, FileAccess access) {
    return axResult(bios::int21::openFile, static_cast<uint8_t>(access), 0, 0, path);
}

FileResult readFile(uint16_t handle, void* buffer, uint16_t size) {
    return axResult(bios::int21::readFile, 0, handle, size, buffer);
}

// DOS reports a full disk as a short count without an error, so callers compare the value with
// size. A size of 0 sets the file's end at the current position.
FileResult writeFile(uint16_t handle, const void* data, uint16_t size) {
    return axResult(bios::int21::writeFile, 0, handle, size, data);
}

SeekResult seekFile(uint16_t handle, int32_t offset, SeekOrigin origin) {
    DosRegisters r;
    r.ax = platform::makeWord(bios::int21::seekFile, static_cast<uint8_t>(origin));
    r.bx = handle;
    // DOS takes the offset as a signed CX:DX pair: -2 goes in as FFFFh:FFFEh. The new position
    // comes back in DX:AX.
    r.cx = static_cast<uint16_t>(static_cast<uint32_t>(offset) >> 16);
    r.dx = static_cast<uint16_t>(offset);
    const DosError error = dosCall(r);
    if (error != DosError::none) {
        return {0, error};
    }
    return {static_cast<uint32_t>(r.dx) << 16 | r.ax, error};
}

DosError closeFile(uint16_t handle) {
    return axResult(bios::int21::closeFile, 0, handle, 0, nullptr).error;
}

DosError renameFile(const char* from, const char* to) {
    DosRegisters r;
    r.ax = platform::makeWord(bios::int21::renameFile, 0);
    r.dx = near(from);
    r.di = near(to);
    return dosCall(r);
}

DosError deleteFile(const char* path) {
    return axResult(bios::int21::deleteFile, 0, 0, 0, path).error;
}

void writeString(uint16_t handle, const char* text) {
    uint16_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    writeFile(handle, text, length);
}

void exitProcess(uint8_t errorLevel) {
    // The scripted run is ended first, because the terminate service never returns.
    endScriptedRunAtExit();
    asm volatile(
        "int %[service]"
        :
        : "a"(platform::makeWord(bios::int21::terminate, errorLevel)), [service] "i"(
                                                                           bios::dosService));
    __builtin_unreachable();
}

}  // namespace pcscreen::dos
