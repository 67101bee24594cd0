// The platform's files in a DOS program, over INT 21h: the kit's handle calls, and the few
// services they lack (a new file made only where none is, devices told from files, locks, commit
// to the disk, a file's date). Names are DOS's, which has no case: a name is found as given.
// A DOS without file sharing (no SHARE) answers a lock with invalid function: noSharing.
#include "dos/kit/dos_call.h"
#include "pcscreen/dos/files.h"
#include "platform/bios_data.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace pcscreen::platform {

namespace {

using dos::dosCall;
using dos::DosRegisters;
using dos::near;

FileError fromDos(dos::DosError error) {
    switch (error) {
    case dos::DosError::none:
        return FileError::none;
    case dos::DosError::fileNotFound:
    case dos::DosError::pathNotFound:
    case dos::DosError::invalidDrive:
        return FileError::missing;
    case dos::DosError::accessDenied:
        return FileError::denied;
    case dos::DosError::sharingViolation:
    case dos::DosError::lockViolation:
        return FileError::locked;
    case dos::DosError::diskFull:
        return FileError::full;
    case dos::DosError::fileExists:
        return FileError::exists;
    default:
        return FileError::failed;
    }
}

uint16_t dosHandle(FileHandle handle) {
    return static_cast<uint16_t>(handle);
}

FileError seekTo(FileHandle handle, uint32_t offset) {
    return fromDos(
        dos::seekFile(dosHandle(handle), static_cast<int32_t>(offset), dos::SeekOrigin::start)
            .error);
}

FileError region(FileHandle handle, uint8_t function, uint32_t offset, uint32_t length) {
    DosRegisters r;
    r.ax = makeWord(bios::int21::lockRegion, function);
    r.bx = dosHandle(handle);
    r.cx = static_cast<uint16_t>(offset >> 16);
    r.dx = static_cast<uint16_t>(offset);
    r.si = static_cast<uint16_t>(length >> 16);
    r.di = static_cast<uint16_t>(length);
    const dos::DosError error = dosCall(r);
    return error == dos::DosError::invalidFunction ? FileError::noSharing : fromDos(error);
}

}  // namespace

FileDate today() {
    DosRegisters r;
    r.ax = makeWord(bios::int21::getDate, 0);
    dosCall(r);
    return {r.cx, static_cast<uint8_t>(r.dx >> 8), static_cast<uint8_t>(r.dx)};
}

FileOpened openFile(const char* name, FileAccess access) {
    const dos::FileResult opened = dos::openFile(
        name, access == FileAccess::read ? dos::FileAccess::read : dos::FileAccess::readWrite);
    if (opened.error != dos::DosError::none) {
        return {-1, fromDos(opened.error)};
    }
    DosRegisters r;
    r.ax = makeWord(bios::int21::deviceControl, 0);
    r.bx = opened.value;
    if (dosCall(r) != dos::DosError::none || (r.dx & bios::int21::isDevice) != 0) {
        dos::closeFile(opened.value);
        return {-1, FileError::special};
    }
    return {opened.value, FileError::none};
}

FileOpened createFile(const char* name, const char*) {
    DosRegisters r;
    r.ax = makeWord(bios::int21::createNewFile, 0);
    r.dx = near(name);
    const dos::DosError error = dosCall(r);
    if (error != dos::DosError::none) {
        return {-1, fromDos(error)};
    }
    return {r.ax, FileError::none};
}

FileCount readFile(FileHandle handle, uint32_t offset, void* buffer, uint16_t size) {
    const FileError sought = seekTo(handle, offset);
    if (sought != FileError::none) {
        return {0, sought};
    }
    const dos::FileResult read = dos::readFile(dosHandle(handle), buffer, size);
    return {read.value, fromDos(read.error)};
}

FileError writeFile(FileHandle handle, uint32_t offset, const void* data, uint16_t size) {
    if (size == 0) {
        return FileError::none;  // DOS takes a write of nothing to cut the file
    }
    const FileError sought = seekTo(handle, offset);
    if (sought != FileError::none) {
        return sought;
    }
    const dos::FileResult written = dos::writeFile(dosHandle(handle), data, size);
    if (written.error != dos::DosError::none) {
        return fromDos(written.error);
    }
    return written.value == size ? FileError::none : FileError::full;
}

FileError resizeFile(FileHandle handle, uint32_t size) {
    const FileError sought = seekTo(handle, size);
    if (sought != FileError::none) {
        return sought;
    }
    return fromDos(dos::writeFile(dosHandle(handle), nullptr, 0).error);
}

FileCount fileSize(FileHandle handle) {
    const dos::SeekResult end = dos::seekFile(dosHandle(handle), 0, dos::SeekOrigin::end);
    return {end.position, fromDos(end.error)};
}

FileError syncFile(FileHandle handle) {
    DosRegisters r;
    r.ax = makeWord(bios::int21::commitFile, 0);
    r.bx = dosHandle(handle);
    const dos::DosError error = dosCall(r);
    if (error != dos::DosError::invalidFunction) {
        return fromDos(error);
    }
    // Before DOS 3.3: closing a duplicate of the handle writes out what DOS holds of the file.
    r.ax = makeWord(bios::int21::duplicateHandle, 0);
    r.bx = dosHandle(handle);
    const dos::DosError duplicated = dosCall(r);
    if (duplicated != dos::DosError::none) {
        return fromDos(duplicated);
    }
    return fromDos(dos::closeFile(r.ax));
}

FileError closeFile(FileHandle handle) {
    return fromDos(dos::closeFile(dosHandle(handle)));
}

FileTime fileTime(FileHandle handle) {
    DosRegisters r;
    r.ax = makeWord(bios::int21::fileDateTime, 0);
    r.bx = dosHandle(handle);
    const dos::DosError error = dosCall(r);
    return {static_cast<uint32_t>(r.dx) << 16 | r.cx, fromDos(error)};
}

FileError renameFile(const char* from, const char* to) {
    // DOS renames only onto a free name: the old file goes first. A table left missing beside
    // its whole new file is taken back from there when it is next opened.
    const dos::DosError removed = dos::deleteFile(to);
    if (removed != dos::DosError::none && removed != dos::DosError::fileNotFound) {
        return fromDos(removed);
    }
    return fromDos(dos::renameFile(from, to));
}

FileError removeFile(const char* name) {
    return fromDos(dos::deleteFile(name));
}

FileError findName(const char* name, char* found, uint16_t size) {
    uint16_t length = 0;
    while (name[length] != '\0') {
        ++length;
    }
    if (length + 1u > size) {
        return FileError::failed;
    }
    for (uint16_t i = 0; i <= length; ++i) {
        found[i] = name[i];
    }
    DosRegisters r;
    r.ax = makeWord(bios::int21::fileAttributes, 0);
    r.dx = near(name);
    return fromDos(dosCall(r));
}

FileError lockRange(FileHandle handle, uint32_t offset, uint32_t length) {
    return region(handle, 0, offset, length);
}

FileError unlockRange(FileHandle handle, uint32_t offset, uint32_t length) {
    return region(handle, 1, offset, length);
}

}  // namespace pcscreen::platform
