// Command-line text as a message shows it: control bytes as '?', so that a message stays one
// line and sends nothing to the terminal but text.
#pragma once

#include <string>
#include <string_view>

namespace pcscreen::cli {

inline std::string shownText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return out;
}

}  // namespace pcscreen::cli
