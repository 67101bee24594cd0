// A recording of what a terminal was sent, as an asciicast v2 file: a header line of JSON, then
// one JSON array a line for each output ([seconds, "o", text]) and each change of the
// terminal's size ([seconds, "r", "COLSxROWS"]).
#pragma once

#include <cstdio>
#include <string>

namespace pcscreen::api {

// The text as a JSON string, quotes included: UTF-8 as it is, control characters escaped.
std::string jsonString(const std::string& text);

class AsciicastRecorder {
public:
    AsciicastRecorder() = default;
    ~AsciicastRecorder();
    AsciicastRecorder(const AsciicastRecorder&) = delete;
    AsciicastRecorder& operator=(const AsciicastRecorder&) = delete;

    // Creates the file and writes the header; an empty string, or a one-line reason.
    std::string open(const std::string& path, int columns, int rows, const std::string& term);
    bool isOpen() const { return file_ != nullptr; }

    void output(double seconds, const std::string& bytes);
    void resize(double seconds, int columns, int rows);
    // Flushes and closes; later events are dropped. Safe to call twice.
    void close();

private:
    void event(double seconds, const char* code, const std::string& data);

    std::FILE* file_ = nullptr;
    double last_ = 0;  // times never go back, so that players keep the order
};

}  // namespace pcscreen::api
