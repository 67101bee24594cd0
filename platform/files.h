// Files, for the parts of the library that keep data on disk (the tables and their indexes).
// Declared once here and defined by each platform: over POSIX on the host (host/files/), over
// INT 21h in DOS programs (the kit). Every call hands back what became of it as a FileError;
// none of them waits for another program: a lock that is held answers `locked` at once.
//
// Names are paths as the host takes them ("data/PROPERTY.DBF"; "C:\DATA\PROPERTY.DBF" on DOS),
// zero-terminated. Offsets and sizes are bytes from the file's start.
#pragma once

#include <stdint.h>

namespace pcscreen::platform {

enum class FileError : uint8_t {
    none,
    missing,    // no file of that name, or a directory on its way is missing
    exists,     // a new file's name is taken
    denied,     // not allowed: read-only, a directory, no permission
    locked,     // another program holds the lock, or a byte asked for lies under its lock
    special,    // a link, a device, a FIFO or a socket: refused without being read or written
    full,       // the disk has no room for what was written
    noSharing,  // the system has no byte-range locks (DOS without SHARE): one user only
    failed,     // anything else: a read or write error, no handle left, a name too long
};

enum class FileAccess : uint8_t {
    read,
    readWrite,
};

// A file's handle, valid while the file is open; never negative.
using FileHandle = int32_t;

struct FileOpened {
    FileHandle handle;  // valid when error is none
    FileError error;
};

// A count of bytes, or a size, valid when error is none.
struct FileCount {
    uint32_t count;
    FileError error;
};

// When the file was last written, in the platform's own units: later times compare greater.
struct FileTime {
    uint32_t time;
    FileError error;
};

struct FileDate {
    uint16_t year;
    uint8_t month;  // 1 to 12
    uint8_t day;    // 1 to 31
};

// Today's date where the program runs, for a file's date of its last update.
FileDate today();

// An existing regular file, never through a link.
FileOpened openFile(const char* name, FileAccess access);
// A new, empty file for reading and writing, that no other file had the name of (exists when one
// has, or a link lies there). With `like` the name of another file, the new one takes that
// file's permissions (and its owner and group where the system allows it), so that a file made
// to replace another keeps what the old one had.
FileOpened createFile(const char* name, const char* like);

// Reads up to size bytes at offset: fewer only at the file's end.
FileCount readFile(FileHandle handle, uint32_t offset, void* buffer, uint16_t size);
// Writes all of size bytes at offset, or answers an error (full when the disk took fewer).
FileError writeFile(FileHandle handle, uint32_t offset, const void* data, uint16_t size);
// Cuts the file, or lengthens it with zeros, to size bytes.
FileError resizeFile(FileHandle handle, uint32_t size);
FileCount fileSize(FileHandle handle);
// Returns once what was written to the file has reached the disk.
FileError syncFile(FileHandle handle);
// Frees the handle; an error means that what was written may not be in the file.
FileError closeFile(FileHandle handle);
FileTime fileTime(FileHandle handle);

// The file `from` takes the name `to`, in place of any file of that name, and the change reaches
// the disk before the call returns. On the host this is one step: a reader sees the old file or
// the new, never neither.
FileError renameFile(const char* from, const char* to);
FileError removeFile(const char* name);

// The name as the directory holds it, whatever its case: "data/property.dbf" for
// "data/PROPERTY.DBF" when that is the file there; the last part of the name only. Written
// into found (size bytes, zero-terminated) also when no file matches (the name as given, and
// missing), so that a new file takes the name asked for.
FileError findName(const char* name, char* found, uint16_t size);

// A lock of length bytes at offset, for this handle alone: another handle, in this program or
// another, that asks for any of those bytes is answered `locked`. The bytes need not lie inside
// the file. On the host a handle opened for reading takes a shared lock, which keeps out only
// the locks of handles opened for writing; DOS has no shared locks.
FileError lockRange(FileHandle handle, uint32_t offset, uint32_t length);
FileError unlockRange(FileHandle handle, uint32_t offset, uint32_t length);

}  // namespace pcscreen::platform
