#include "host/cli/script_source.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "host/cli/shown_text.h"

namespace pcscreen::cli {

namespace {

// Standard input to its end, through the descriptor itself, so that a read error (a closed or
// unreadable descriptor, a directory) is seen and not taken for an empty script.
bool readStandardInput(std::string& text, std::string& error) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::string("<stdin>: cannot read: ") + std::strerror(errno);
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
}

std::optional<ScriptSource> load(const std::string& path, std::string& error) {
    ScriptSource source;
    if (path == "-") {
        source.name = "<stdin>";
        if (!readStandardInput(source.text, error)) {
            return std::nullopt;
        }
        return source;
    }
    source.name = shownText(path);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = source.name + ": cannot read: is a directory";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = source.name + ": cannot open: " + std::strerror(errno);
        return std::nullopt;
    }
    // A file of known size is read into a string of that size, so that the script is held once;
    // anything else (a pipe, a device) grows as it is read.
    std::error_code noSize;
    const uintmax_t size = std::filesystem::file_size(path, noSize);
    if (!noSize) {
        source.text.resize(size);
        file.read(source.text.data(), static_cast<std::streamsize>(size));
        source.text.resize(static_cast<size_t>(file.gcount()));
    }
    std::ostringstream rest;
    if (file.peek() != std::ifstream::traits_type::eof()) {
        rest << file.rdbuf();
        source.text += std::move(rest).str();
    }
    if (file.bad()) {
        error = source.name + ": cannot read: " + std::strerror(errno);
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
