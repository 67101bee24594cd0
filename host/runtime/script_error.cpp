/*
 * Builds the text that reports a script error, for example a.txt:3:7: unterminated string.
 */
#include "host/runtime/script_error.h"

namespace pcscreen::runtime {

std::string formatScriptError(std::string_view file, const ScriptError& error) {
    return std::string(file) + ":" + std::to_string(error.line) + ":" +
           std::to_string(error.column) + ": " + error.message;
}

}  // namespace pcscreen::runtime
