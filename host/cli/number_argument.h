// Numbers on the command line: decimal, or hex with 0x; the parts of a SEG:OFF address hex,
// with or without 0x, as PC references write them.
#pragma once

#include <stdint.h>

#include <optional>
#include <string_view>

namespace pcscreen::cli {

// Null unless text is a number from 0 to most.
std::optional<uint32_t> parseNumber(std::string_view text, uint32_t most);

// Null unless text is hexadecimal (0040, B800, 0x0040) from 0 to FFFFh.
std::optional<uint16_t> parseHexWord(std::string_view text);

}  // namespace pcscreen::cli
