// Files through DOS's handle functions (INT 21h), for a real-mode program built with the kit.
//
// Paths are zero-terminated DOS paths ("C:\DATA\RENTS.DAT", "RENTS.DAT"), in the program's own
// segment. Every call hands back DOS's answer: DosError::none, or the error code DOS gave,
// unchanged. A write that stores fewer bytes than asked (count less than size, no error) means
// that the disk is full: DOS reports it only that way.
#pragma once

#include <stdint.h>

namespace pcscreen::dos {

// The error codes that the handle functions return (INT 21h with the carry flag set, in AX).
enum class DosError : uint16_t {
    none = 0x00,
    invalidFunction = 0x01,    // or a file-sharing refusal on some DOS versions
    fileNotFound = 0x02,       // the path's last part is missing
    pathNotFound = 0x03,       // a directory on the way is missing, or the name is malformed
    tooManyOpenFiles = 0x04,   // no handle left (CONFIG.SYS FILES=)
    accessDenied = 0x05,       // read-only file, directory, writing a file opened for reading
    invalidHandle = 0x06,      // not open, or never was
    invalidAccessCode = 0x0C,  // an open mode DOS does not know
    invalidDrive = 0x0F,       // no such drive
    notSameDevice = 0x11,      // a rename from one drive to another
    sharingViolation = 0x20,   // another program has the file open in a mode that excludes this
    lockViolation = 0x21,      // another program holds a lock on the bytes
    diskFull = 0x27,           // DOS 4 and later
    fileExists = 0x50,         // a new file's name is taken
};

// DOS's handles that are open at start: standard input 0, output 1, error 2.
constexpr uint16_t standardOutput = 1;
constexpr uint16_t standardError = 2;

// A handle or a byte count, valid when error is DosError::none.
struct FileResult {
    uint16_t value;
    DosError error;
};

// Bytes from the start of the file, valid when error is DosError::none.
struct SeekResult {
    uint32_t position;
    DosError error;
};

enum class FileAccess : uint8_t {
    read = 0,
    write = 1,
    readWrite = 2,
};

// Attributes of a file that createFile makes; readOnly files refuse to be opened for writing or
// deleted (accessDenied).
enum class FileAttributes : uint16_t {
    normal = 0x00,
    readOnly = 0x01,
    hidden = 0x02,
};

enum class SeekOrigin : uint8_t {
    start = 0,
    current = 1,
    end = 2,
};

// Makes the file, or empties the one of that name, and opens it for reading and writing: a
// handle.
FileResult createFile(const char* path, FileAttributes attributes = FileAttributes::normal);
// Opens an existing file: a handle, at the file's start.
FileResult openFile(const char* path, FileAccess access);
// Bytes read into buffer, 0 at the end of the file.
FileResult readFile(uint16_t handle, void* buffer, uint16_t size);
// Bytes written; fewer than size when the disk is full. Size 0 cuts the file at the position.
FileResult writeFile(uint16_t handle, const void* data, uint16_t size);
// Moves the position by offset from origin (before the start is an error on most DOS versions).
SeekResult seekFile(uint16_t handle, int32_t offset, SeekOrigin origin);
// Writes what DOS holds of the file and frees the handle.
DosError closeFile(uint16_t handle);
// A new name, in the same directory or another on the same drive; the new one must not exist
// (accessDenied when it does).
DosError renameFile(const char* from, const char* to);
DosError deleteFile(const char* path);

// Writes a zero-terminated text.
void writeString(uint16_t handle, const char* text);

}  // namespace pcscreen::dos
