// A code block of the README, found by the text that introduces it, to compare with the file it
// shows.
#pragma once

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace pcscreen::testing {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The code between intro, which ends with the block's opening fence, and the closing fence;
// nothing when the README has no such block.
inline std::optional<std::string> readmeCodeBlock(const std::string& intro) {
    const std::string readme = fileText(PCSCREEN_SOURCE_DIR "/README.md");
    const size_t start = readme.find(intro);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const size_t code = start + intro.size();
    const size_t end = readme.find("```\n", code);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return readme.substr(code, end - code);
}

}  // namespace pcscreen::testing
