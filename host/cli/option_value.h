// The options that the commands read alike.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/cli/run_options.h"

namespace pcscreen::cli {

// "--name=value" or "--name value" at arguments[i] (i then at the value): true, with value set,
// or with error set when the value is missing; false when the argument is not this option.
bool optionValue(std::string_view name, std::span<const std::string_view> arguments, size_t& i,
                 std::optional<std::string_view>& value, std::string& error);

// --dump's value, hex or text, added to dumps; else error set.
void addDump(std::string_view value, std::vector<DumpKind>& dumps, std::string& error);

// --png's file name added to pngs; else, for an empty name, error set.
void addPicture(std::string_view value, std::vector<std::string>& pngs, std::string& error);

}  // namespace pcscreen::cli
