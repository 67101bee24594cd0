#include "cli/number_argument.h"

#include <charconv>

namespace pcscreen::cli {

std::optional<uint32_t> parseNumber(std::string_view text, uint32_t most) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    uint64_t value = 0;
    const char* last = text.data() + text.size();
    // from_chars takes no sign and no blank, so "-1", "+1" and " 1" fail as they should.
    const auto result = std::from_chars(text.data(), last, value, base);
    if (text.empty() || result.ec != std::errc() || result.ptr != last || value > most) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace pcscreen::cli
