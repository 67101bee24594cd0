// A parameterised terminfo string taken apart into fixed text and decimal numbers, so that the
// screen painter can write it for any values without running terminfo's interpreter each time:
// cup "\E[%i%p1%d;%p2%dH" is "\E[", the row + 1, ";", the column + 1, "H".
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <string>

namespace pcscreen::terminal {

class EscapeTemplate {
public:
    // Learns the shape of a string of one or two parameters from terminfo's own output (format
    // for sample values) and keeps it only if it gives that output for every sample; a string
    // of any other shape (or none) leaves the template unusable.
    static EscapeTemplate learn(const std::function<std::string(int, int)>& format, int parameters);

    bool usable() const { return parameters_ != 0; }
    // Bytes that write gives for these values.
    size_t length(unsigned first, unsigned second = 0) const {
        const size_t n =
            size_t{textLength_[0]} + textLength_[1] + textLength_[2] + digits(first + added_[0]);
        return parameters_ == 2 ? n + digits(second + added_[1]) : n;
    }
    // Writes the escape at out and returns the end. Values up to 99999.
    char* write(char* out, unsigned first, unsigned second = 0) const;
    // The most bytes write gives.
    size_t longest() const;

private:
    static constexpr size_t maxText = 15;

    static size_t digits(unsigned value) {
        return value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : 3 + digits(value / 1000);
    }
    static char* writeDecimal(char* out, unsigned value);

    uint8_t parameters_ = 0;
    bool secondFirst_ = false;    // the second parameter is written before the first
    uint8_t added_[2] = {0, 0};   // terminfo's %i: one added to each
    char text_[3][maxText] = {};  // before, between and after the numbers
    uint8_t textLength_[3] = {0, 0, 0};
};

}  // namespace pcscreen::terminal
