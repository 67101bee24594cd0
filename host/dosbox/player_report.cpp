/*
 * Reads the report line by line as a small state machine. With no block open, lines are results or
 * flags; B, V and S lines open a block that the hex lines after them fill, and a dot closes it. A
 * garbled line leaves the loop, and the check at the end decides whether enough had arrived. An
 * abort before the E line is the exception: it returns at once with the results so far and needs
 * no memory areas.
 */
#include "host/dosbox/player_report.h"

#include <stdlib.h>

#include <sstream>

#include "dos/runner/call_list.h"
#include "platform/bios_data.h"

namespace pcscreen::dosbox {

namespace {

// Takes upper-case digits only; a lower-case one gives -1 and makes the line garbled.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Two digits make a byte: 7F gives 7 * 16 + 15 = 127. Bytes ahead of a bad digit stay appended,
// which is why the caller stops reading on false.
bool appendHex(const std::string& line, std::vector<uint8_t>& bytes) {
    if (line.size() % 2 != 0) {
        return false;
    }
    for (size_t i = 0; i < line.size(); i += 2) {
        const int high = hexDigit(line[i]);
        const int low = hexDigit(line[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return true;
}

}  // namespace

std::optional<PlayerReport> parsePlayerReport(const std::string& text, std::string& error) {
    PlayerReport report;
    std::istringstream in(text);
    std::string line;
    // Points into report. Adding a record can move the earlier ones, so the S branch points it at
    // the new record straight after adding it.
    std::vector<uint8_t>* block = nullptr;
    bool ended = false;
    while (std::getline(in, line)) {
        // getline drops only the line feed of a DOS line end, so the carriage return has to go
        // before lines are compared.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        // After the machine, only what the abort key's exit adds: the stack's depth and its mark.
        if (ended && line != "!" && !line.starts_with("D ")) {
            break;
        }
        const char tag = line[0];
        if (tag == '?' && block == nullptr) {
            error = "the DOS player failed: " + line.substr(1);
            return std::nullopt;
        }
        if (tag == '=' && block == nullptr) {
            CallResult r;
            if (line == "=U") {
                r.kind = CallResult::Kind::nil;
            } else if (line.size() > 3 && (line[1] == 'N' || line[1] == 'L') && line[2] == ' ') {
                r.kind = line[1] == 'N' ? CallResult::Kind::number : CallResult::Kind::logical;
                char* end = nullptr;
                r.value = static_cast<int16_t>(strtol(line.c_str() + 3, &end, 10));
                // Text after the number is refused, so "=N 12x" leaves the loop. No E line has
                // been seen at this point, so the final check turns that into an error.
                if (end == nullptr || *end != '\0') {
                    break;
                }
            } else {
                break;
            }
            report.results.push_back(r);
        } else if (line == "!") {
            report.aborted = true;
            // A run that the abort key ended outside the scripted run has no machine to report.
            if (!ended) {
                return report;
            }
            break;
        } else if (line == "W") {
            report.stoppedAfterKeys = true;
        } else if (line.starts_with("D ") && block == nullptr) {
            report.stackDepth = static_cast<uint16_t>(strtoul(line.c_str() + 2, nullptr, 16));
        } else if (line == ".") {
            block = nullptr;
        } else if (line == "B") {
            // B and E are hex digits too, but hex lines have an even length, so a single letter
            // cannot be data.
            block = &report.biosData;
        } else if (line.starts_with("V ")) {
            report.textSegment = static_cast<uint16_t>(strtoul(line.c_str() + 2, nullptr, 16));
            block = &report.textWindow;
        } else if (line.starts_with("S ")) {
            report.records.emplace_back();
            block = &report.records.back();
        } else if (line == "E") {
            ended = true;
            // Closing the block lets a D line after the E be read as the stack's depth, which is
            // looked for only outside a block.
            block = nullptr;
        } else if (block == nullptr || !appendHex(line, *block)) {
            break;
        }
    }
    if (!ended || report.biosData.size() != 0x100 ||
        report.textWindow.size() != bios::textWindowBytes) {
        error = "the DOS player's report is cut short or garbled";
        return std::nullopt;
    }
    return report;
}

}  // namespace pcscreen::dosbox
