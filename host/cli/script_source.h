// The text of the script to run, and the name that messages give it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pcscreen::cli {

struct ScriptSource {
    std::string name;  // the path as messages show it (shown_text.h), or "<stdin>"
    std::string text;
};

// The most a script may hold: a larger one is refused before it is read whole.
constexpr uintmax_t mostScriptBytes = uintmax_t{64} << 20;

// Reads the whole file, or standard input for "-". On failure, error holds a one-line reason.
std::optional<ScriptSource> loadScript(const std::string& path, std::string& error);

}  // namespace pcscreen::cli
