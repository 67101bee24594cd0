// What --help prints.
#pragma once

namespace pcscreen::cli {

extern const char* const programHelp;  // pcscreen --help
extern const char* const runHelp;      // pcscreen run --help

}  // namespace pcscreen::cli
