#include "host/api/asciicast_recorder.h"

#include <cerrno>
#include <cstring>

namespace pcscreen::api {

std::string jsonString(const std::string& text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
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

AsciicastRecorder::~AsciicastRecorder() {
    close();
}

std::string AsciicastRecorder::open(const std::string& path, int columns, int rows,
                                    const std::string& term) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        return "cannot create " + path + ": " + std::strerror(errno);
    }
    last_ = 0;
    std::fprintf(file_,
                 "{\"version\": 2, \"width\": %d, \"height\": %d, \"env\": {\"TERM\": %s}}\n",
                 columns, rows, jsonString(term).c_str());
    return "";
}

void AsciicastRecorder::event(double seconds, const char* code, const std::string& data) {
    if (file_ == nullptr) {
        return;
    }
    if (seconds < last_) {
        seconds = last_;
    }
    last_ = seconds;
    std::fprintf(file_, "[%.6f, \"%s\", %s]\n", seconds, code, jsonString(data).c_str());
}

void AsciicastRecorder::output(double seconds, const std::string& bytes) {
    event(seconds, "o", bytes);
}

void AsciicastRecorder::resize(double seconds, int columns, int rows) {
    event(seconds, "r", std::to_string(columns) + "x" + std::to_string(rows));
}

void AsciicastRecorder::close() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

}  // namespace pcscreen::api
