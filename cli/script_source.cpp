#include "cli/script_source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace pcscreen::cli {

std::optional<ScriptSource> loadScript(const std::string& path, std::string& error) {
    ScriptSource source;
    std::ostringstream text;
    if (path == "-") {
        source.name = "<stdin>";
        text << std::cin.rdbuf();
        if (std::cin.bad()) {
            error = "<stdin>: cannot read";
            return std::nullopt;
        }
    } else {
        source.name = path;
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) {
            error = path + ": cannot read: is a directory";
            return std::nullopt;
        }
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            error = path + ": cannot open: " + std::strerror(errno);
            return std::nullopt;
        }
        text << file.rdbuf();
        if (file.bad()) {
            error = path + ": cannot read: " + std::strerror(errno);
            return std::nullopt;
        }
    }
    source.text = std::move(text).str();
    return source;
}

}  // namespace pcscreen::cli
