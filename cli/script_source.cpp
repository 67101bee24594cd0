/*
 * Loads a whole script into memory from a file or, for the path "-", from standard input. Failures
 * come back as an empty optional with a message in error that starts with the source's name;
 * loadScript adds running out of memory to them.
 */
#include "cli/script_source.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "cli/shown_text.h"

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
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) {
                continue;
            }
            error = std::string("<stdin>: cannot read: ") + std::strerror(errno);
            return false;
        }
        // Only the n bytes just read are valid, and they may include zero bytes, so the length is
        // passed.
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
    // Checked first because opening a directory can succeed on some systems and fail only on
    // reading. If the check itself fails, the open below reports the problem.
    if (std::filesystem::is_directory(path, ignored)) {
        error = source.name + ": cannot read: is a directory";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = source.name + ": cannot open: " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file sets the fail bit of text, not the bad bit of file, so it loads as an empty
    // script.
    if (file.bad()) {
        error = source.name + ": cannot read: " + std::strerror(errno);
        return std::nullopt;
    }
    source.text = std::move(text).str();
    return source;
}

}  // namespace

std::optional<ScriptSource> loadScript(const std::string& path, std::string& error) {
    try {
        return load(path, error);
    } catch (const std::bad_alloc&) {
        // The name is built again here because source was destroyed when the exception left load.
        error = (path == "-" ? std::string("<stdin>") : shownText(path)) +
                ": cannot read: too large to hold in memory";
        return std::nullopt;
    }
}

}  // namespace pcscreen::cli
