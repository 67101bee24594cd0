#include "host/process/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "host/process/fatal_signals.h"

namespace pcscreen::process {

namespace {

// The hops a path may take through symbolic links, as the kernel allows (ELOOP beyond).
constexpr int mostLinks = 40;

// The files being written, for a fatal signal to settle: read by a handler, so plain data only.
struct Slot {
    volatile sig_atomic_t used = 0;
    volatile sig_atomic_t keep = 0;
    volatile sig_atomic_t failed = 0;
    const char* temporary = nullptr;
    const char* target = nullptr;
};

constexpr int slotCount = 8;
Slot slots[slotCount];
int slotsUsed = 0;

// Async-signal-safe.
void settleOnSignal() {
    for (Slot& slot : slots) {
        if (!slot.used || slot.temporary == nullptr) {
            continue;
        }
        if (slot.keep && !slot.failed) {
            rename(slot.temporary, slot.target);
        } else {
            unlink(slot.temporary);
        }
    }
}

int takeSlot(const char* temporary, const char* target, OnSignal onSignal) {
    const SignalsHeld held;
    for (int i = 0; i < slotCount; ++i) {
        if (!slots[i].used) {
            slots[i].temporary = temporary;
            slots[i].target = target;
            slots[i].keep = onSignal == OnSignal::keep;
            slots[i].failed = 0;
            slots[i].used = 1;
            if (slotsUsed++ == 0) {
                addFatalSignalAction(settleOnSignal);
            }
            return i;
        }
    }
    return -1;
}

void freeSlot(int slot) {
    const SignalsHeld held;
    slots[slot].used = 0;
    if (--slotsUsed == 0) {
        removeFatalSignalAction(settleOnSignal);
    }
}

std::string reason(int error) {
    return std::strerror(error);
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a new file gets: read and write for all, less the umask.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool followLinks(std::string& path, std::string& error) {
    for (int hops = 0; hops <= mostLinks; ++hops) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return true;
        }
        std::string link(static_cast<size_t>(PATH_MAX), '\0');
        const ssize_t n = readlink(path.c_str(), link.data(), link.size());
        if (n < 0) {
            error = reason(errno);
            return false;
        }
        link.resize(static_cast<size_t>(n));
        path = link.starts_with('/') ? link : directoryOf(path) + "/" + link;
    }
    error = reason(ELOOP);
    return false;
}

OutputFile::~OutputFile() {
    abandon();
}

std::string OutputFile::open(const std::string& path, OnSignal onSignal) {
    abandon();
    error_.clear();
    length_ = 0;
    if (path.empty()) {
        return "no file name";
    }
    target_ = path;
    std::string error;
    if (!followLinks(target_, error)) {
        return error;
    }
    struct stat status {};
    const bool exists = stat(target_.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) {
        return reason(errno);
    }
    if (exists && S_ISDIR(status.st_mode)) {
        return reason(EISDIR);
    }
    if (exists && !S_ISREG(status.st_mode)) {
        // A device or a FIFO takes the bytes as they come: there is nothing to put in place. A
        // FIFO without a reader would hold the open for ever, the terminal perhaps already
        // taken: it is refused at once instead.
        const int nonBlocking = S_ISFIFO(status.st_mode) ? O_NONBLOCK : 0;
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | nonBlocking);
        if (fd_ < 0) {
            return errno == ENXIO && nonBlocking != 0 ? "a FIFO with no reader" : reason(errno);
        }
        if (nonBlocking != 0 && fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
            const std::string why = reason(errno);
            abandon();
            return why;
        }
        temporary_.clear();
    } else {
        // A short name, so that a target whose name is as long as the file system allows
        // still has a temporary beside it.
        temporary_ = directoryOf(target_) + "/pcscreen-XXXXXX";
        fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            return reason(errno);
        }
        if (exists) {
            // The owner too where the user may give it (root), before the mode, which a change
            // of owner would strip of its set-id bits.
            if (fchown(fd_, status.st_uid, status.st_gid) != 0) {
                errno = 0;
            }
        }
        if (fchmod(fd_, exists ? status.st_mode & 07777 : newFileMode()) != 0) {
            const std::string why = reason(errno);
            abandon();
            return why;
        }
    }
    slot_ = takeSlot(temporary_.empty() ? nullptr : temporary_.c_str(), target_.c_str(), onSignal);
    if (slot_ < 0) {
        abandon();
        return "too many files written at once";
    }
    return "";
}

bool OutputFile::write(const void* data, size_t size) {
    if (fd_ < 0 || !error_.empty()) {
        return false;
    }
    // A temporary is written with signals held, so that a fatal one finds whole writes only;
    // a device or a FIFO may block for ever, and must stay open to a signal meanwhile.
    std::optional<SignalsHeld> held;
    if (!temporary_.empty()) {
        held.emplace();
    }
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error_ = reason(errno);
            if (!temporary_.empty() && ftruncate(fd_, length_) != 0) {
                errno = 0;
            }
            slots[slot_].failed = 1;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
        length_ += n;
    }
    return true;
}

std::string OutputFile::commit() {
    if (fd_ < 0) {
        return error_.empty() ? "not open" : error_;
    }
    if (!error_.empty()) {
        const std::string why = error_;
        abandon();
        error_ = why;
        return why;
    }
    const int fd = fd_;
    fd_ = -1;
    std::string why;
    if (::close(fd) != 0) {
        why = reason(errno);
    }
    if (why.empty() && !temporary_.empty() &&
        std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        why = reason(errno);
    }
    if (!why.empty() && !temporary_.empty()) {
        unlink(temporary_.c_str());
    }
    release();
    error_ = why;
    return why;
}

void OutputFile::abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        if (!temporary_.empty()) {
            unlink(temporary_.c_str());
        }
    }
    release();
}

void OutputFile::release() {
    if (slot_ >= 0) {
        freeSlot(slot_);
        slot_ = -1;
    }
}

}  // namespace pcscreen::process
