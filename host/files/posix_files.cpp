// The platform's files on the host, over POSIX. A file is opened only once lstat has said that
// it is a regular file, and then with O_NOFOLLOW and O_NONBLOCK and checked again with fstat, so
// that a link, a FIFO or a device swapped in meanwhile is refused rather than followed or waited
// on. Locks are open-file-description locks: they belong to the handle, so two handles conflict
// even in one process, and closing one handle leaves the others' locks alone.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "host/files/file_faults.h"
#include "host/process/replacement_file.h"
#include "platform/files.h"

namespace pcscreen::files {

namespace {

// The fault settings and the counts belong to the process, not to a handle: one setFileFaults
// governs the calls on all files.
FaultKind faultKind = FaultKind::none;
long faultCall = 0;
long callsMade = 0;
// Kept in step with callsMade: faulted() adds to both and setFileFaults() clears both, so call n
// sits at index n - 1.
std::vector<FileCall> callLog;

// Counts the call, and whether it is to fail.
bool faulted(FileCall call) {
    // Counted before the comparison, so the first call after a reset is 1. With faultCall 3, alone
    // fails call 3 only, while fromThere fails 3, 4 and all later ones.
    ++callsMade;
    callLog.push_back(call);
    switch (faultKind) {
    case FaultKind::none:
        return false;
    case FaultKind::alone:
        return callsMade == faultCall;
    case FaultKind::fromThere:
        return callsMade >= faultCall;
    }
    return false;
}

}  // namespace

void setFileFaults(FaultKind kind, long call) {
    faultKind = kind;
    faultCall = call;
    callsMade = 0;
    callLog.clear();
}

long fileCallsMade() {
    return callsMade;
}

FileCall fileCallMade(long n) {
    // An n below 1 wraps to a huge index, so at() throws for it just as for an n beyond the calls
    // made.
    return callLog.at(static_cast<size_t>(n - 1));
}

}  // namespace pcscreen::files

namespace pcscreen::platform {

namespace {

// Errors that a caller may treat alike share one answer, and an errno not listed becomes failed.
FileError fromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError::missing;
    case EEXIST:
        return FileError::exists;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return FileError::denied;
    // What open gives for a link under O_NOFOLLOW, so a link swapped in after lstat gets the same
    // answer as one that lstat saw.
    case ELOOP:
        return FileError::special;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::full;
    default:
        return FileError::failed;
    }
}

// Has to come right after the call that failed, since a later call may overwrite errno.
FileError lastError() {
    return fromErrno(errno);
}

int descriptor(FileHandle handle) {
    return static_cast<int>(handle);
}

bool copyName(const std::string& name, char* found, uint16_t size) {
    // size counts the closing NUL: an 11-character name needs 12 bytes. A name that does not fit
    // leaves found untouched.
    if (name.size() + 1 > size) {
        return false;
    }
    std::memcpy(found, name.c_str(), name.size() + 1);
    return true;
}

}  // namespace

FileDate today() {
    const time_t now = ::time(nullptr);
    struct tm local = {};
    ::localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2.
    return {static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint8_t>(local.tm_mon + 1),
            static_cast<uint8_t>(local.tm_mday)};
}

FileOpened openFile(const char* name, FileAccess access) {
    if (files::faulted(files::FileCall::open)) {
        return {-1, FileError::failed};
    }
    struct stat status;
    if (::lstat(name, &status) != 0) {
        return {-1, lastError()};
    }
    // A directory gets the answer that fromErrno gives for EISDIR, not the one for special files.
    if (S_ISDIR(status.st_mode)) {
        return {-1, FileError::denied};
    }
    if (!S_ISREG(status.st_mode)) {
        return {-1, FileError::special};
    }
    const int mode = access == FileAccess::read ? O_RDONLY : O_RDWR;
    const int fd = ::open(name, mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {-1, lastError()};
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {-1, FileError::special};
    }
    return {fd, FileError::none};
}

FileOpened createFile(const char* name, const char* like) {
    if (files::faulted(files::FileCall::create)) {
        return {-1, FileError::failed};
    }
    // O_EXCL makes an existing name fail with EEXIST, so a file already there is never opened or
    // emptied.
    const int fd = ::open(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return {-1, lastError()};
    }
    struct stat old;
    // The new file takes its owner, group and mode from like only when that is a regular file; a
    // null, missing or linked like leaves it with the defaults.
    if (like != nullptr && ::lstat(like, &old) == 0 && S_ISREG(old.st_mode)) {
        // The owner can be given only by a privileged process; the group, where the user is in
        // it. Either refusal leaves the new file the user's own, which is no loss.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, -1, old.st_gid) != 0) {
            errno = 0;
        }
        // Comes after fchown, because a change of owner can clear the set-user-ID and set-group-ID
        // bits. Unlike the mode given to open, this one is not cut by the umask.
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            // Saved because close and unlink can change errno. Removing the name keeps a failed
            // call from leaving an empty file that would make the next try answer exists.
            const int error = errno;
            ::close(fd);
            ::unlink(name);
            return {-1, fromErrno(error)};
        }
    }
    return {fd, FileError::none};
}

FileCount readFile(FileHandle handle, uint32_t offset, void* buffer, uint16_t size) {
    if (files::faulted(files::FileCall::read)) {
        return {0, FileError::failed};
    }
    uint32_t done = 0;
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (done < size) {
        // pread may give fewer bytes than asked, hence the loop, and it leaves the handle's own
        // position alone. The offset is widened before done is added, so the sum cannot wrap at 32
        // bits.
        const ssize_t got = ::pread(descriptor(handle), bytes + done, size - done,
                                    static_cast<off_t>(offset) + done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The count is 0 even when earlier rounds have already filled part of the buffer.
            return {0, lastError()};
        }
        // The end of the file is no error: 20 bytes asked at offset 90 of a 100-byte file give 10
        // and none, so a caller sees a short read only by the count.
        if (got == 0) {
            break;
        }
        done += static_cast<uint32_t>(got);
    }
    return {done, FileError::none};
}

FileError writeFile(FileHandle handle, uint32_t offset, const void* data, uint16_t size) {
    uint16_t writing = size;
    const bool failing = files::faulted(files::FileCall::write);
    if (failing) {
        // A faulted write of 101 bytes puts 50 on disk and then answers failed; one of a single
        // byte puts none.
        writing = static_cast<uint16_t>(size / 2);
    }
    uint32_t done = 0;
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (done < writing) {
        const ssize_t put = ::pwrite(descriptor(handle), bytes + done, writing - done,
                                     static_cast<off_t>(offset) + done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        // Without this a write that makes no progress would loop for ever.
        if (put == 0) {
            return FileError::full;
        }
        done += static_cast<uint32_t>(put);
    }
    return failing ? FileError::failed : FileError::none;
}

FileError resizeFile(FileHandle handle, uint32_t size) {
    if (files::faulted(files::FileCall::resize)) {
        return FileError::failed;
    }
    // ftruncate works both ways: a larger size extends the file with zero bytes.
    return ::ftruncate(descriptor(handle), static_cast<off_t>(size)) == 0 ? FileError::none
                                                                          : lastError();
}

FileCount fileSize(FileHandle handle) {
    if (files::faulted(files::FileCall::size)) {
        return {0, FileError::failed};
    }
    struct stat status;
    if (::fstat(descriptor(handle), &status) != 0) {
        return {0, lastError()};
    }
    // A larger size is refused rather than narrowed, as 4294967296 would turn into 0.
    if (status.st_size > static_cast<off_t>(UINT32_MAX)) {
        return {0, FileError::failed};
    }
    return {static_cast<uint32_t>(status.st_size), FileError::none};
}

FileError syncFile(FileHandle handle) {
    if (files::faulted(files::FileCall::sync)) {
        return FileError::failed;
    }
    return ::fsync(descriptor(handle)) == 0 ? FileError::none : lastError();
}

FileError closeFile(FileHandle handle) {
    // A faulted close still closes the descriptor below, so a test that injects faults leaks no
    // handles.
    const bool failing = files::faulted(files::FileCall::close);
    // The handle is gone whatever close answers; a failure says only that the data may be too.
    const bool closed = ::close(descriptor(handle)) == 0;
    if (failing || !closed) {
        return FileError::failed;
    }
    return FileError::none;
}

FileTime fileTime(FileHandle handle) {
    if (files::faulted(files::FileCall::time)) {
        return {0, FileError::failed};
    }
    struct stat status;
    if (::fstat(descriptor(handle), &status) != 0) {
        return {0, lastError()};
    }
    // Whole seconds since 1970; the fraction that the file system may keep is dropped.
    return {static_cast<uint32_t>(status.st_mtime), FileError::none};
}

FileError renameFile(const char* from, const char* to) {
    if (files::faulted(files::FileCall::rename)) {
        return FileError::failed;
    }
    // The answer on failure rests on the errno that putInPlace leaves.
    return process::putInPlace(from, to) ? FileError::none : lastError();
}

FileError removeFile(const char* name) {
    if (files::faulted(files::FileCall::remove)) {
        return FileError::failed;
    }
    // Removes a link itself, not the file it points to.
    return ::unlink(name) == 0 ? FileError::none : lastError();
}

// Tries the name as given first, then looks through its directory for one that differs only in
// case. Only the last part is matched this way; the directory part must be right as it stands.
FileError findName(const char* name, char* found, uint16_t size) {
    if (files::faulted(files::FileCall::find)) {
        return FileError::failed;
    }
    // Copied before the search, so found holds the name as given even when the answer is missing.
    if (!copyName(name, found, size)) {
        return FileError::failed;
    }
    struct stat status;
    // lstat, so a link counts as found even when its target is gone.
    if (::lstat(name, &status) == 0) {
        return FileError::none;
    }
    const char* slash = std::strrchr(name, '/');
    // For "saves/Game.DAT" the directory is "saves/" and last is "Game.DAT"; an entry "game.dat"
    // gives "saves/game.dat". Keeping the slash makes "/x" search the root rather than an empty
    // path.
    const char* last = slash == nullptr ? name : slash + 1;
    const std::string directory =
        slash == nullptr ? "." : std::string(name, static_cast<size_t>(slash - name + 1));
    DIR* entries = ::opendir(directory.c_str());
    if (entries == nullptr) {
        return FileError::missing;
    }
    FileError result = FileError::missing;
    while (const dirent* entry = ::readdir(entries)) {
        // The first match wins, and readdir promises no order, so which of several names differing
        // only in case is found is not fixed.
        if (::strcasecmp(entry->d_name, last) == 0) {
            const std::string prefix(name, static_cast<size_t>(last - name));
            result =
                copyName(prefix + entry->d_name, found, size) ? FileError::none : FileError::failed;
            break;
        }
    }
    ::closedir(entries);
    return result;
}

namespace {

FileError setLock(FileHandle handle, uint32_t offset, uint32_t length, short type) {
    // Zeroed because open-file-description locks require l_pid to be 0.
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset);
    // A length of 0 means up to the end of the file, however far it grows.
    lock.l_len = static_cast<off_t>(length);
    // Does not wait: a range held through another handle is answered with locked at once.
    if (::fcntl(descriptor(handle), F_OFD_SETLK, &lock) == 0) {
        return FileError::none;
    }
    if (errno == EAGAIN || errno == EACCES) {
        return FileError::locked;
    }
    // Here it is locking itself that is not to be had, which a caller can tell apart from a range
    // that is taken.
    if (errno == ENOLCK || errno == EOPNOTSUPP) {
        return FileError::noSharing;
    }
    return lastError();
}

}  // namespace

FileError lockRange(FileHandle handle, uint32_t offset, uint32_t length) {
    if (files::faulted(files::FileCall::lock)) {
        return FileError::failed;
    }
    // A handle for reading may take only a shared lock.
    const int flags = ::fcntl(descriptor(handle), F_GETFL);
    if (flags < 0) {
        return lastError();
    }
    // Handles for reading can so share a range, while one for writing keeps out all others.
    return setLock(handle, offset, length, (flags & O_ACCMODE) == O_RDONLY ? F_RDLCK : F_WRLCK);
}

FileError unlockRange(FileHandle handle, uint32_t offset, uint32_t length) {
    if (files::faulted(files::FileCall::unlock)) {
        return FileError::failed;
    }
    // A faulted unlock returns before this, so the lock stays until the range is unlocked or the
    // handle is closed.
    return setLock(handle, offset, length, F_UNLCK);
}

}  // namespace pcscreen::platform
