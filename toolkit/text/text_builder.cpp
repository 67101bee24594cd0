/*
 * Appends text, characters and numbers to a caller's buffer, which stays terminated after every
 * step. Whatever does not fit clears complete_, and nothing here sets it again, so one check after
 * a chain of calls is enough.
 */
#include "include/pcscreen/text.h"

namespace pcscreen {

TextBuilder::TextBuilder(char* buffer, uint16_t size) : buffer_(buffer), size_(size) {
    if (buffer_ != nullptr && size_ != 0) {
        buffer_[0] = 0;
    } else {
        // A size of 0 makes add(char) refuse everything before it reaches the null buffer.
        size_ = 0;
        complete_ = false;
    }
}

TextBuilder& TextBuilder::add(const char* text) {
    for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
        add(*p);
    }
    return *this;
}

TextBuilder& TextBuilder::add(char c) {
    // Keeps a place for the terminator: size 4 takes three characters.
    if (static_cast<uint32_t>(length_) + 1u >= size_) {
        complete_ = false;
        return *this;
    }
    buffer_[length_++] = c;
    buffer_[length_] = 0;
    return *this;
}

TextBuilder& TextBuilder::addNumber(int32_t value, uint16_t width, char pad) {
    char digits[32];
    // Fails when the width is above 31, as digits also needs its terminator.
    if (numberToText(value, digits, sizeof digits, width, pad) == 0) {
        complete_ = false;
        return *this;
    }
    return add(digits);
}

}  // namespace pcscreen
