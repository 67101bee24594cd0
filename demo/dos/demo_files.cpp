// The demo's data files on DOS: its file interface answered with the kit's DOS file calls, in
// the current directory.
#include <pcscreen/dos/files.h>

#include "demo/app/demo_platform.h"
#include "platform/bios_data.h"

namespace pcscreen::demo {

namespace {

OpenedFile opened(const dos::FileResult& result) {
    if (result.error == dos::DosError::none) {
        return {static_cast<int16_t>(result.value), FileOutcome::done};
    }
    return {-1, result.error == dos::DosError::fileNotFound ? FileOutcome::missing
                                                            : FileOutcome::failed};
}

}  // namespace

OpenedFile openDataFile(const char* name) {
    return opened(dos::openFile(name, dos::FileAccess::read));
}

// DOS has no links and no owners: a file left at name is emptied, and a read-only one refused.
OpenedFile createDataFile(const char* name, const char*) {
    return opened(dos::createFile(name));
}

// DOS gives a file's bytes in one call, fewer than asked only at its end.
int32_t readDataFile(int16_t handle, void* buffer, uint16_t size) {
    const dos::FileResult read = dos::readFile(static_cast<uint16_t>(handle), buffer, size);
    return read.error == dos::DosError::none ? int32_t{read.value} : -1;
}

bool writeDataFile(int16_t handle, const void* data, uint16_t size) {
    // Fewer bytes than asked, without an error, is DOS's way of saying that the disk is full.
    const dos::FileResult written = dos::writeFile(static_cast<uint16_t>(handle), data, size);
    return written.error == dos::DosError::none && written.value == size;
}

bool closeDataFile(int16_t handle) {
    return dos::closeFile(static_cast<uint16_t>(handle)) == dos::DosError::none;
}

FileOutcome removeDataFile(const char* name) {
    switch (dos::deleteFile(name)) {
    case dos::DosError::none:
        return FileOutcome::done;
    case dos::DosError::fileNotFound:
        return FileOutcome::missing;
    default:
        return FileOutcome::failed;
    }
}

// DOS renames only onto a free name: the old file goes first (an old file that stays makes the
// rename fail), so a stop between the two calls leaves the new file whole beside a missing one,
// which the next start takes.
bool replaceDataFile(const char* from, const char* to) {
    dos::deleteFile(to);
    return dos::renameFile(from, to) == dos::DosError::none;
}

void demoToday(uint16_t& year, uint8_t& month, uint8_t& day) {
    uint16_t ax = static_cast<uint16_t>(bios::int21::getDate << 8);
    uint16_t cx = 0;
    uint16_t dx = 0;
    asm volatile("int %[service]"
                 : "+a"(ax), "=c"(cx), "=d"(dx)
                 : [service] "i"(bios::dosService)
                 : "memory");
    year = cx;
    month = static_cast<uint8_t>(dx >> 8);
    day = static_cast<uint8_t>(dx & 0xFF);
}

}  // namespace pcscreen::demo
