// The text of the script to run, and the name that messages give it.
#pragma once

#include <optional>
#include <string>

namespace pcscreen::cli {

struct ScriptSource {
    std::string name;  // the path as messages show it (shown_text.h), or "<stdin>"
    std::string text;
};

// Reads the whole file, or standard input for "-". On failure, error holds a one-line reason.
std::optional<ScriptSource> loadScript(const std::string& path, std::string& error);

}  // namespace pcscreen::cli
