// What `pcscreen dos` was asked to do.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/cli/run_options.h"

namespace pcscreen::cli {

struct DosCommandLine {
    bool help = false;
    bool version = false;
    std::string program;              // the .COM on the host
    std::optional<std::string> keys;  // --keys KEYS
    std::vector<DumpKind> dumps;      // hex or text, in the order given
    std::vector<std::string> pngs;    // --png FILE, each written
    std::string on = "dosbox";        // --on dosbox[:MACHINE] or MACHINE
    int timeLimitSeconds = 10;        // --time-limit SECONDS
    std::string error;                // one line when the command line is wrong
};

DosCommandLine parseDosCommandLine(std::span<const std::string_view> arguments);

}  // namespace pcscreen::cli
