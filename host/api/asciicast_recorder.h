// A recording of what a terminal was sent, as an asciicast v2 file: a header line of JSON, then
// one JSON array a line for each output ([seconds, "o", text]) and each change of the
// terminal's size ([seconds, "r", "COLSxROWS"]).
#pragma once

#include <string>

#include "host/process/output_file.h"

namespace pcscreen::api {

// The text as a JSON string, quotes included: UTF-8 as it is, control characters escaped.
std::string jsonString(const std::string& text);

class AsciicastRecorder {
public:
    AsciicastRecorder() = default;
    ~AsciicastRecorder();
    AsciicastRecorder(const AsciicastRecorder&) = delete;
    AsciicastRecorder& operator=(const AsciicastRecorder&) = delete;

    // Opens the file (output_file.h: a regular file is put in place when the recording ends, or
    // when a fatal signal ends the process, a device or a FIFO written through) and writes the
    // header; an empty string, or a one-line reason.
    std::string open(const std::string& path, int columns, int rows, const std::string& term);
    bool isOpen() const { return file_.isOpen(); }

    // After a failed write the recording stops, and a regular file is left as it was.
    void output(double seconds, const std::string& bytes);
    void resize(double seconds, int columns, int rows);
    // Puts the recording in place; later events are dropped. An empty string, or a one-line
    // reason when the recording could not be written whole. Safe to call twice.
    std::string close();

private:
    void event(double seconds, const char* code, const std::string& data);
    void put(const std::string& line);

    process::OutputFile file_;
    std::string path_;
    std::string error_;
    double last_ = 0;  // times never go back, so that players keep the order
};

}  // namespace pcscreen::api
