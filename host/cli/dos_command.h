// `pcscreen dos PROGRAM.COM`: a DOS program built with the kit, run headless under DOSBox with
// key steps typed in, its final screen and error level printed.
#pragma once

#include <span>
#include <string_view>

namespace pcscreen::cli {

extern const char* const dosHelp;

// The arguments after "dos"; gives the exit status.
int dosCommand(std::span<const std::string_view> arguments);

}  // namespace pcscreen::cli
