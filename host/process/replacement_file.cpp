#include "host/process/replacement_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pcscreen::process {

namespace {

OpenedForFile failure(int error) {
    OpenedForFile result;
    result.errorNumber = error;
    switch (error) {
    case ENOENT:
        result.error = FileError::missing;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        result.error = FileError::denied;
        break;
    default:
        result.error = FileError::failed;
        break;
    }
    return result;
}

OpenedForFile notRegular() {
    OpenedForFile result;
    result.error = FileError::notRegular;
    return result;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Renames whatever is at path to a free name beside it, without following it if it is a link;
// the new name, or empty with errno set when it could not be moved.
std::string setAside(const std::string& path) {
    for (int n = 1; n < 100; ++n) {
        const std::string aside = path + ".stale" + (n == 1 ? "" : std::to_string(n));
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        if (errno != EEXIST) {
            return "";
        }
    }
    errno = EEXIST;
    return "";
}

}  // namespace

OpenedForFile openRegularFile(const std::string& path) {
    struct stat seen {};
    if (stat(path.c_str(), &seen) != 0) {
        return failure(errno);
    }
    if (!S_ISREG(seen.st_mode)) {
        return notRegular();
    }
    // Non-blocking, in case a FIFO took the name since: then it opens at once and is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return failure(errno);
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    OpenedForFile result;
    result.fd = fd;
    return result;
}

OpenedForFile createReplacement(const std::string& path, const std::string& replacing) {
    struct stat old {};
    const bool exists = stat(replacing.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return failure(errno);
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return notRegular();
    }
    // Replacing by a rename needs only the directory's leave; a file its user may not write
    // (mode 0400, another's) is not to be replaced all the same.
    if (exists && faccessat(AT_FDCWD, replacing.c_str(), W_OK, AT_EACCESS) != 0) {
        return failure(errno);
    }
    OpenedForFile result;
    struct stat standing {};
    if (lstat(path.c_str(), &standing) == 0) {
        result.setAside = setAside(path);
        if (result.setAside.empty()) {
            return failure(errno);
        }
    } else if (errno != ENOENT) {
        return failure(errno);
    }
    // Private until it has the old file's rights; a new file's are 0666 less the umask.
    const mode_t first = exists ? 0600 : 0666;
    result.fd = ::open(path.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, first);
    if (result.fd < 0) {
        OpenedForFile refused = failure(errno);
        refused.setAside = result.setAside;
        return refused;
    }
    if (exists) {
        // The owner where the user may give it (root), else the group where the user is in it;
        // the mode after, as a change of owner strips the set-id bits.
        if (fchown(result.fd, old.st_uid, old.st_gid) != 0 &&
            fchown(result.fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            errno = 0;
        }
        if (fchmod(result.fd, old.st_mode & 07777) != 0) {
            OpenedForFile refused = failure(errno);
            ::close(result.fd);
            unlink(path.c_str());
            refused.setAside = result.setAside;
            return refused;
        }
    }
    return result;
}

bool writeAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool syncAndClose(int fd) {
    const bool synced = fsync(fd) == 0;
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced) {
        errno = error;
    }
    return synced && closed;
}

bool putInPlace(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    const int directory =
        ::open(directoryOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (directory >= 0) {
        // The rename is done; a directory that will not sync (some file systems) still has it.
        if (fsync(directory) != 0) {
            errno = 0;
        }
        ::close(directory);
    }
    return true;
}

}  // namespace pcscreen::process
