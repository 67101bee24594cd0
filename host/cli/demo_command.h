// `pcscreen demo`: the lettings-office demo, on the terminal, or on a virtual PC that types the
// keys given with --keys.
#pragma once

#include <span>
#include <string_view>

namespace pcscreen::cli {

extern const char* const demoHelp;

// The arguments after "demo"; gives the exit status.
int demoCommand(std::span<const std::string_view> arguments);

}  // namespace pcscreen::cli
