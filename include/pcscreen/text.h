// What a freestanding program lacks of the C library for its texts: length, copy, compare (also
// without regard to case), numbers to and from text, and a builder that puts a text together in
// the caller's buffer, so that a DOS program needs no C library. Texts are zero-terminated;
// a null text reads as the empty one. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

namespace pcscreen {

// The characters before the terminating zero (at most 65,535 are counted).
uint16_t textLength(const char* text);

// Copies text into buffer, which holds size bytes, cut to size - 1 characters and always
// terminated (nothing is written when size is 0); returns the characters copied.
uint16_t copyText(char* buffer, uint16_t size, const char* text);

// Below 0, 0 or above 0 as left sorts before, equal to or after right, byte by byte unsigned.
int16_t compareText(const char* left, const char* right);

// The same with the letters a to z taken as A to Z.
int16_t compareTextIgnoringCase(const char* left, const char* right);

// The letter in capitals (a to z only); any other character as it is.
char upperCase(char c);

// The number in decimal, a minus sign first when negative, right-aligned in a field of width
// characters padded on the left with pad (a width below its length takes the length: nothing is
// cut). Returns the length written, or 0 with an empty buffer when buffer's size bytes cannot
// hold it and its terminating zero.
uint16_t numberToText(int32_t value, char* buffer, uint16_t size, uint16_t width = 0,
                      char pad = ' ');

// The number a text holds: blanks, an optional sign, at least one digit, blanks. 1 with the
// number in value; 0, with value untouched, for anything else or a number outside int32_t.
int16_t textToNumber(const char* text, int32_t& value);

// A text put together piece by piece in the caller's buffer of size bytes, always terminated.
// A piece that does not fit whole is cut at the end of the buffer and the builder says so
// (complete false), so a caller can tell a cut message from a whole one.
struct TextBuilder {
    TextBuilder(char* buffer, uint16_t size);

    TextBuilder& add(const char* text);
    TextBuilder& add(char c);
    // The number as numberToText writes it, right-aligned in width characters padded with pad.
    TextBuilder& addNumber(int32_t value, uint16_t width = 0, char pad = ' ');

    const char* text() const { return buffer_; }
    uint16_t length() const { return length_; }
    bool complete() const { return complete_; }

private:
    char* buffer_;
    uint16_t size_;
    uint16_t length_ = 0;
    bool complete_ = true;
};

}  // namespace pcscreen
