// What `pcscreen demo` was asked to do.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/cli/run_options.h"

namespace pcscreen::cli {

struct DemoCommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> keys;    // --keys KEYS: run without a terminal, typing these
    std::vector<DumpKind> dumps;        // hex or text, in the order given
    std::vector<std::string> pngs;      // --png FILE (repeatable): a picture to each file
    std::optional<std::string> record;  // --record FILE: an asciicast v2 recording
    std::optional<std::string> on;      // --on dosbox[:MACHINE]: DEMO.COM under DOSBox
    std::optional<std::string> data;  // --data DIR: the lists' files there, not in the working one
    std::optional<uint32_t> sample;  // --sample N: write sample tables of N properties, run nothing
    // --report NAME: the report written without the screen, to standard output or --to FILE, with
    // --days N (the lettings ending within N days), --town TOWN and --landlord CODE.
    std::optional<std::string> report;
    std::optional<std::string> to;
    std::optional<std::string> town;
    std::optional<std::string> landlord;
    std::optional<uint32_t> days;
    std::string error;  // one line when the command line is wrong
};

DemoCommandLine parseDemoCommandLine(std::span<const std::string_view> arguments);

}  // namespace pcscreen::cli
