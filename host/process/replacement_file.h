// Files that a program keeps for its user (a table, its records), read and replaced with care: a
// file is read only when it is a regular one, so that a FIFO or a device never hangs the program
// or is sent anything; its replacement is made new beside it, exclusively and never through a
// link, with the old file's mode (and owner and group where the user may keep them), and takes
// its name by a rename that the directory is synced after. Whatever stands at the replacement's
// name beforehand (what a stopped run left, a link planted there) is set aside, never opened.
#pragma once

#include <cstddef>
#include <string>

namespace pcscreen::process {

enum class FileError {
    none,
    missing,     // no file of that name
    notRegular,  // a FIFO, a device, a socket or a directory: neither opened nor touched
    denied,      // the user may not write the file (or read it, for reading)
    failed,      // anything else; errorNumber says what
};

struct OpenedForFile {
    int fd = -1;  // valid when error is none
    FileError error = FileError::none;
    int errorNumber = 0;
    std::string setAside;  // createReplacement: where what stood at its name went, or empty
};

// A regular file for reading, symbolic links followed. A special file is refused without being
// opened for reading (only with O_NONBLOCK, to check that it is still the regular file seen).
OpenedForFile openRegularFile(const std::string& path);

// Makes path (beside `replacing`, in the same directory) new for writing, to take replacing's
// name later: exclusively, never through a link, with replacing's mode, owner and group where
// the user may give them, or a new file's mode when replacing is missing. A replacing that the
// user may not write is refused as denied, one that is no regular file as notRegular; anything
// standing at path is first renamed out of the way (setAside names where it went).
OpenedForFile createReplacement(const std::string& path, const std::string& replacing);

// Writes all of size bytes; false with errno on a failed write.
bool writeAll(int fd, const void* data, size_t size);

// The written file's bytes onto the disk, then the file closed; false when either failed.
bool syncAndClose(int fd);

// from (a replacement, synced and closed) takes to's name, replacing whatever link or file
// stood there, and the directory is synced so that the new name survives a power cut. False
// with errno when the rename failed.
bool putInPlace(const std::string& from, const std::string& to);

}  // namespace pcscreen::process
