// Command-line text as a message shows it: every control character as '?' (C0, DEL and C1,
// whether C1 comes as a UTF-8 character or as a raw byte, which a terminal of 8-bit controls
// takes for one), and every byte that is not part of well-formed UTF-8 too, so that a message
// stays one line and sends nothing to the terminal but text.
#pragma once

#include <string>
#include <string_view>

namespace pcscreen::cli {

namespace shown_text_detail {

inline bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the front of text, or 0.
inline size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    unsigned char least = 0x80;  // the second byte's bounds, which rule out overlong forms
    unsigned char most = 0xBF;   // and surrogates and code points past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = lead == 0xE0 ? 0xA0 : 0x80;
        most = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = lead == 0xF0 ? 0x90 : 0x80;
        most = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < least || second > most) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (!continuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace shown_text_detail

inline std::string shownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x80) {
            out += byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
            text.remove_prefix(1);
            continue;
        }
        const size_t length = shown_text_detail::characterLength(text);
        // U+0080-U+009F, the C1 controls, are C2h 80h-9Fh.
        if (length == 0 || (byte == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0)) {
            out += '?';
            text.remove_prefix(length == 0 ? 1 : length);
            continue;
        }
        out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace pcscreen::cli
