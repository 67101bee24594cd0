/*
 * Turns timed terminal output and size changes into lines of JSON written to one output file.
 * Opening writes the header; output and resize both go through event, which keeps times in order,
 * and then put, which remembers the first write failure. That failure silences later events and is
 * what close finally reports.
 */
#include "host/api/asciicast_recorder.h"

#include <cstdio>

namespace pcscreen::api {

std::string jsonString(const std::string& text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Unsigned, because UTF-8 bytes from 0x80 up would be negative where char is signed and
        // would land in the control-character branch.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The reason for a failure is dropped here, so a caller that wants it calls close first.
AsciicastRecorder::~AsciicastRecorder() {
    close();
}

std::string AsciicastRecorder::open(const std::string& path, int columns, int rows,
                                    const std::string& term) {
    close();
    path_ = path;
    error_.clear();
    if (const std::string error = file_.open(path, process::OnSignal::keep); !error.empty()) {
        return "cannot create " + path + ": " + error;
    }
    last_ = 0;
    // Each line goes out in one write: a signal that ends the process leaves whole lines.
    put("{\"version\": 2, \"width\": " + std::to_string(columns) + ", \"height\": " +
        std::to_string(rows) + ", \"env\": {\"TERM\": " + jsonString(term) + "}}\n");
    return "";
}

void AsciicastRecorder::put(const std::string& line) {
    if (!file_.write(line.data(), line.size()) && error_.empty()) {
        error_ = "cannot write " + path_ + ": " + file_.error();
    }
}

void AsciicastRecorder::event(double seconds, const char* code, const std::string& data) {
    if (!file_.isOpen() || !error_.empty()) {
        return;
    }
    // An event at 2.1 after one at 2.5 is written as 2.500000.
    if (seconds < last_) {
        seconds = last_;
    }
    last_ = seconds;
    char time[32];
    std::snprintf(time, sizeof time, "%.6f", seconds);
    put(std::string("[") + time + ", \"" + code + "\", " + jsonString(data) + "]\n");
}

void AsciicastRecorder::output(double seconds, const std::string& bytes) {
    event(seconds, "o", bytes);
}

void AsciicastRecorder::resize(double seconds, int columns, int rows) {
    event(seconds, "r", std::to_string(columns) + "x" + std::to_string(rows));
}

std::string AsciicastRecorder::close() {
    if (file_.isOpen()) {
        const std::string error = file_.commit();
        // An earlier write failure takes precedence over the commit's.
        if (error_.empty() && !error.empty()) {
            error_ = "cannot write " + path_ + ": " + error;
        }
    }
    return error_;
}

}  // namespace pcscreen::api
