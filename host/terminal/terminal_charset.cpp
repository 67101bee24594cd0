#include "host/terminal/terminal_charset.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace pcscreen::terminal {

namespace {

bool isUtf8(const std::string& codeset) {
    std::string upper;
    for (char c : codeset) {
        if (c != '-' && c != '_') {
            upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
    }
    return upper == "UTF8";
}

// What one byte alone is in the set, through iconv; 0 when it is no character alone.
char32_t unicodeOf(iconv_t converter, uint8_t byte) {
    char in[1] = {static_cast<char>(byte)};
    uint32_t out = 0;
    char* from = in;
    size_t fromLeft = 1;
    auto* to = reinterpret_cast<char*>(&out);
    size_t toLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &from, &fromLeft, &to, &toLeft) == static_cast<size_t>(-1) ||
        fromLeft != 0 || toLeft != 0) {
        return 0;
    }
    // A byte that only begins a character leaves it in the converter: not one alone.
    if (iconv(converter, nullptr, nullptr, &to, &toLeft) == static_cast<size_t>(-1)) {
        return 0;
    }
    return out;
}

}  // namespace

std::optional<uint8_t> TerminalCharset::byteOf(char32_t c) const {
    if (utf8) {
        return std::nullopt;
    }
    if (c < 0x80) {
        return static_cast<uint8_t>(c);
    }
    for (size_t i = 0; i < upper.size(); ++i) {
        if (upper[i] == c) {
            return static_cast<uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

TerminalCharset charsetNamed(const std::string& codeset) {
    TerminalCharset set;
    set.name = codeset;
    set.utf8 = isUtf8(codeset);
    if (set.utf8) {
        return set;
    }
    const iconv_t converter = iconv_open("UTF-32LE", codeset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return set;
    }
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        set.upper[byte - 0x80] = unicodeOf(converter, static_cast<uint8_t>(byte));
    }
    iconv_close(converter);
    return set;
}

TerminalCharset localeCharset() {
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        // A locale the environment names but the system lacks: the C locale's ASCII, as
        // setlocale would leave it.
        return charsetNamed("ANSI_X3.4-1968");
    }
    const std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return charsetNamed(codeset);
}

}  // namespace pcscreen::terminal
