// The DOS player's report (format in dos/runner/call_list.h), read back on the host.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

namespace pcscreen::dosbox {

struct CallResult {
    enum class Kind { nil, number, logical };
    Kind kind = Kind::nil;
    int16_t value = 0;
};

struct PlayerReport {
    std::vector<CallResult> results;     // one per call that returned, in order
    bool aborted = false;                // the abort key ended it, the machine as it left it
    bool stoppedAfterKeys = false;       // a scripted run stopped a program polling for more keys
    std::optional<uint16_t> stackDepth;  // the deepest the program's stack went, in bytes
    std::vector<uint8_t> biosData;       // 0040:0000-00FF
    uint16_t textSegment = 0;
    std::vector<uint8_t> textWindow;            // textSegment:0000-7FFF
    std::vector<std::vector<uint8_t>> records;  // by RecordIndex
};

// The report, or nullopt with a one-line reason in error.
std::optional<PlayerReport> parsePlayerReport(const std::string& text, std::string& error);

}  // namespace pcscreen::dosbox
