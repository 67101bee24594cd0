// Numbers on the command line: decimal, or hex with 0x.
#pragma once

#include <stdint.h>

#include <optional>
#include <string_view>

namespace pcscreen::cli {

// Null unless text is a number from 0 to most.
std::optional<uint32_t> parseNumber(std::string_view text, uint32_t most);

}  // namespace pcscreen::cli
