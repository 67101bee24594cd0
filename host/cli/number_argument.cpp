/*
 * Both parsers drop an optional 0x and share parseDigits, but "10" is ten to parseNumber and
 * sixteen to parseHexWord.
 */
#include "host/cli/number_argument.h"

#include <charconv>

namespace pcscreen::cli {

namespace {

bool dropHexPrefix(std::string_view& text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return true;
    }
    return false;
}

std::optional<uint32_t> parseDigits(std::string_view text, int base, uint32_t most) {
    uint64_t value = 0;
    const char* last = text.data() + text.size();
    // from_chars takes no sign and no blank, so "-1", "+1" and " 1" fail as they should.
    const auto result = std::from_chars(text.data(), last, value, base);
    // The ptr test refuses trailing characters, as in "12x", and the empty test catches a bare
    // "0x". The 64-bit value lets 4294967296 be compared with most instead of wrapping to 0 in the
    // cast.
    if (text.empty() || result.ec != std::errc() || result.ptr != last || value > most) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace

std::optional<uint32_t> parseNumber(std::string_view text, uint32_t most) {
    const int base = dropHexPrefix(text) ? 16 : 10;
    return parseDigits(text, base, most);
}

std::optional<uint16_t> parseHexWord(std::string_view text) {
    // The result is not needed, since the base is 16 either way.
    dropHexPrefix(text);
    const std::optional<uint32_t> value = parseDigits(text, 16, 0xFFFF);
    return value ? std::optional<uint16_t>(static_cast<uint16_t>(*value)) : std::nullopt;
}

}  // namespace pcscreen::cli
