/*
 * Learns a terminal string by formatting two known numbers, finding them in the output and keeping
 * the text around them. The pieces are then written out for a set of other values and compared
 * with the formatter's own output. The parameter count doubles as the usable mark, so a template
 * given up part way stays unusable. After that, write only copies text and digits.
 */
#include "host/terminal/escape_template.h"

#include <cstring>
#include <utility>
#include <vector>

namespace pcscreen::terminal {

// Counts the digits first and fills them in from the right; the loop runs at least once, so 0 is
// written as one digit.
char* EscapeTemplate::writeDecimal(char* out, unsigned value) {
    char* end = out + digits(value);
    char* p = end;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

namespace {

// Distinct three-digit samples: neither one nor one more than it is part of the other.
constexpr int probe[2] = {171, 213};

struct Run {
    size_t start;
    size_t length;
    int value;
};

// Runs stop at six digits so that the value cannot overflow; a longer string of digits continues
// as another run.
std::vector<Run> decimalRuns(const std::string& s) {
    std::vector<Run> runs;
    for (size_t i = 0; i < s.size();) {
        if (s[i] < '0' || s[i] > '9') {
            ++i;
            continue;
        }
        Run run{i, 0, 0};
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && run.length < 6) {
            run.value = run.value * 10 + (s[i] - '0');
            ++run.length;
            ++i;
        }
        runs.push_back(run);
    }
    return runs;
}

}  // namespace

EscapeTemplate EscapeTemplate::learn(const std::function<std::string(int, int)>& format,
                                     int parameters) {
    EscapeTemplate t;
    if (parameters < 1 || parameters > 2) {
        return t;
    }
    const std::string sample = format(probe[0], probe[1]);
    // Where each parameter shows, and what terminfo added to it.
    const Run* found[2] = {nullptr, nullptr};
    const std::vector<Run> runs = decimalRuns(sample);
    for (const Run& run : runs) {
        for (int p = 0; p < parameters; ++p) {
            // A 172 in the output is parameter 0 with one added, 171 is the same without.
            if (run.value == probe[p] || run.value == probe[p] + 1) {
                // A parameter shown twice does not fit the three texts and two numbers, so the
                // template is given up.
                if (found[p] != nullptr) {
                    return t;
                }
                found[p] = &run;
                t.added_[p] = static_cast<uint8_t>(run.value - probe[p]);
            }
        }
    }
    if (found[0] == nullptr || (parameters == 2 && found[1] == nullptr)) {
        return t;
    }
    const Run* first = found[0];
    const Run* second = parameters == 2 ? found[1] : nullptr;
    t.secondFirst_ = second != nullptr && second->start < first->start;
    if (t.secondFirst_) {
        std::swap(first, second);
    }
    // For ESC [ 172 ; 214 H the texts are bytes 0 to 2, 5 to 6 and 9 to 10, ends excluded. With
    // one parameter the third text is empty.
    const size_t ends[3] = {first->start, second != nullptr ? second->start : sample.size(),
                            sample.size()};
    const size_t starts[3] = {0, first->start + first->length,
                              second != nullptr ? second->start + second->length : sample.size()};
    for (int i = 0; i < 3; ++i) {
        const size_t n = ends[i] - starts[i];
        if (n > maxText) {
            return t;
        }
        std::memcpy(t.text_[i], sample.data() + starts[i], n);
        t.textLength_[i] = static_cast<uint8_t>(n);
    }
    // Set only now, as the early returns above must leave it 0, yet write needs it for the check
    // below.
    t.parameters_ = static_cast<uint8_t>(parameters);
    // These pass the steps in digit count, also with one added: 9 becomes 10 and 99 becomes 100.
    const unsigned samples[][2] = {{0, 0},    {1, 9},     {9, 10},  {10, 99},
                                   {99, 100}, {254, 255}, {999, 3}, {3, 1000}};
    // Enough for three texts of 15 bytes and two numbers of at most four digits.
    char out[64];
    for (const auto& s : samples) {
        const size_t n = static_cast<size_t>(t.write(out, s[0], s[1]) - out);
        if (std::string(out, n) != format(static_cast<int>(s[0]), static_cast<int>(s[1]))) {
            return EscapeTemplate{};
        }
    }
    return t;
}

char* EscapeTemplate::write(char* out, unsigned first, unsigned second) const {
    // The additions belong to the parameters, not to their places in the text, so they are made
    // before the swap.
    const unsigned values[2] = {first + added_[0], second + added_[1]};
    const bool swap = secondFirst_;
    std::memcpy(out, text_[0], textLength_[0]);
    out = writeDecimal(out + textLength_[0], values[swap ? 1 : 0]);
    std::memcpy(out, text_[1], textLength_[1]);
    out += textLength_[1];
    if (parameters_ == 2) {
        out = writeDecimal(out, values[swap ? 0 : 1]);
        std::memcpy(out, text_[2], textLength_[2]);
        out += textLength_[2];
    }
    return out;
}

// With one added, 99999 grows to the six digits of 100000, which length counts.
size_t EscapeTemplate::longest() const {
    return length(99999, 99999);
}

}  // namespace pcscreen::terminal
