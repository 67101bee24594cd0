// Why a script could not be read or run, and where: 1-based line and byte column.
#pragma once

#include <stddef.h>

#include <string>
#include <string_view>

namespace pcscreen::runtime {

struct ScriptError {
    size_t line = 0;
    size_t column = 0;
    std::string message;
};

// "FILE:LINE:COL: message", one line.
std::string formatScriptError(std::string_view file, const ScriptError& error);

}  // namespace pcscreen::runtime
