#include "host/cli/script_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "host/cli/shown_text.h"

namespace pcscreen::cli {

namespace {

std::string tooLarge(const std::string& name) {
    return name + ": cannot read: larger than a script may be (" +
           std::to_string(mostScriptBytes >> 20) + " MiB)";
}

// The descriptor to its end, through read(2) itself, so that a read error (a closed or
// unreadable descriptor, a directory) is seen and not taken for an empty script, and no more
// than a script may hold is ever read (a pipe without end, /dev/zero).
bool readAll(int fd, const std::string& name, std::string& text, std::string& error) {
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<uintmax_t>(status.st_size) > mostScriptBytes) {
            error = tooLarge(name);
            return false;
        }
        // Held once, in a string of the file's size.
        text.reserve(static_cast<size_t>(status.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = name + ": cannot read: " + std::strerror(errno);
            return false;
        }
        if (text.size() + static_cast<size_t>(n) > mostScriptBytes) {
            error = tooLarge(name);
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
}

std::optional<ScriptSource> load(const std::string& path, std::string& error) {
    ScriptSource source;
    if (path == "-") {
        source.name = "<stdin>";
        if (!readAll(STDIN_FILENO, source.name, source.text, error)) {
            return std::nullopt;
        }
        return source;
    }
    source.name = shownText(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = source.name + ": cannot open: " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        error = source.name + ": cannot read: is a directory";
        return std::nullopt;
    }
    const bool read = readAll(fd, source.name, source.text, error);
    ::close(fd);
    if (!read) {
        return std::nullopt;
    }
    return source;
}

}  // namespace

std::optional<ScriptSource> loadScript(const std::string& path, std::string& error) {
    try {
        return load(path, error);
    } catch (const std::bad_alloc&) {
        error = (path == "-" ? std::string("<stdin>") : shownText(path)) +
                ": cannot read: too large to hold in memory";
        return std::nullopt;
    }
}

}  // namespace pcscreen::cli
