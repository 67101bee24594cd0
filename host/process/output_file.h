// A file that pcscreen writes for its user (a picture, a recording), put where it was asked for
// as users expect: a regular file, or a new one, is written under a short name of its own beside
// it and renamed over it once whole, keeping the mode of the file it replaces, so that a failure
// leaves what was there; a device or a FIFO is opened and written through (a FIFO that no one
// reads is refused); a symbolic link is followed to its target, and stays. A directory or a
// socket is refused.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace pcscreen::process {

// What becomes of a file still being written when a fatal signal ends the process.
enum class OnSignal {
    drop,  // a picture: nothing, unless whole
    keep,  // a recording: what was written so far, which ends after a whole write
};

// The path that writing to path reaches: symbolic links followed, as open(2) follows them. False,
// with a one-line reason, for a loop or a chain longer than the kernel follows.
bool followLinks(std::string& path, std::string& error);

class OutputFile {
public:
    OutputFile() = default;
    // Abandons the file unless it was committed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens the file for path; an empty string, or a one-line reason (without the path).
    std::string open(const std::string& path, OnSignal onSignal);
    bool isOpen() const { return fd_ >= 0; }

    // Writes all of data; false once a write has failed, when later ones do nothing, and a
    // regular file keeps none of the failed write.
    bool write(const void* data, size_t size);
    // Why the first failed write failed; empty while none has.
    const std::string& error() const { return error_; }

    // Puts the file in place; an empty string, or a one-line reason (a failed write's among
    // them, when the target was left as it was).
    std::string commit();
    // Leaves a regular target as it was; a device or a FIFO keeps what it was sent.
    void abandon();

private:
    void release();

    int fd_ = -1;
    int slot_ = -1;          // in the table that a fatal signal settles
    std::string target_;     // the path written, symbolic links followed
    std::string temporary_;  // beside it; empty when written through
    off_t length_ = 0;       // of the temporary, in whole writes
    std::string error_;
};

}  // namespace pcscreen::process
