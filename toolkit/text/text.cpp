/*
 * Measures, copies and compares zero-terminated strings and converts whole numbers to and from
 * text. A null text counts as an empty one throughout. Buffer sizes include the terminator, and a
 * buffer that exists is left terminated even on failure: copyText cuts what does not fit, while
 * numberToText writes an empty string instead of part of a number.
 */
#include "include/pcscreen/text.h"

namespace pcscreen {

namespace {

const char* orEmpty(const char* text) {
    return text != nullptr ? text : "";
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

uint16_t textLength(const char* text) {
    text = orEmpty(text);
    uint16_t n = 0;
    // Stops at 0xFFFF, so the count cannot wrap to 0 on a very long text.
    while (text[n] != 0 && n != 0xFFFF) {
        ++n;
    }
    return n;
}

uint16_t copyText(char* buffer, uint16_t size, const char* text) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    text = orEmpty(text);
    uint16_t n = 0;
    // One place is kept for the terminator: size 5 and "window" give "wind" and 4. Size 0 was
    // turned away above, so size - 1 cannot wrap.
    for (; n < static_cast<uint16_t>(size - 1) && text[n] != 0; ++n) {
        buffer[n] = text[n];
    }
    buffer[n] = 0;
    return n;
}

// Bytes compare as unsigned, so codes above 127 sort after ASCII. The result is the difference at
// the first mismatch: "ab" against "abc" gives 0 - 99 = -99.
int16_t compareText(const char* left, const char* right) {
    const auto* l = reinterpret_cast<const uint8_t*>(orEmpty(left));
    const auto* r = reinterpret_cast<const uint8_t*>(orEmpty(right));
    while (*l != 0 && *l == *r) {
        ++l;
        ++r;
    }
    return static_cast<int16_t>(*l - *r);
}

int16_t compareTextIgnoringCase(const char* left, const char* right) {
    const auto* l = reinterpret_cast<const uint8_t*>(orEmpty(left));
    const auto* r = reinterpret_cast<const uint8_t*>(orEmpty(right));
    while (*l != 0 && upperCase(static_cast<char>(*l)) == upperCase(static_cast<char>(*r))) {
        ++l;
        ++r;
    }
    return static_cast<int16_t>(static_cast<uint8_t>(upperCase(static_cast<char>(*l))) -
                                static_cast<uint8_t>(upperCase(static_cast<char>(*r))));
}

// Changes only a to z; accented letters of the code page stay as they are.
char upperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

uint16_t numberToText(int32_t value, char* buffer, uint16_t size, uint16_t width, char pad) {
    // The magnitude as unsigned, so that the most negative number has one too.
    uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // Ten places hold the largest magnitude, 2147483648. The digits come out last first and are
    // reversed when written.
    char digits[10];
    uint16_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0);
    const uint16_t length = static_cast<uint16_t>(count + (value < 0 ? 1 : 0));
    const uint16_t total = width > length ? width : length;
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    // Added in 32 bits, so that a width of 65535 cannot wrap and pass the check.
    if (static_cast<uint32_t>(total) + 1u > size) {
        buffer[0] = 0;
        return 0;
    }
    uint16_t at = 0;
    // The pad goes in front of the sign: -42 with width 6 and spaces gives three spaces, then
    // "-42".
    while (at < static_cast<uint16_t>(total - length)) {
        buffer[at++] = pad;
    }
    if (value < 0) {
        buffer[at++] = '-';
    }
    while (count != 0) {
        buffer[at++] = digits[--count];
    }
    buffer[at] = 0;
    return at;
}

int16_t textToNumber(const char* text, int32_t& value) {
    text = orEmpty(text);
    while (isBlank(*text)) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    // Counted toward the negative side, which holds one more than the positive.
    constexpr int32_t lowest = -2147483647 - 1;
    int32_t n = 0;
    bool digits = false;
    for (; *text >= '0' && *text <= '9'; ++text) {
        const int32_t digit = *text - '0';
        // Tested before multiplying, so n never overflows. After -214748364 a digit 8 passes, as
        // (lowest + 8) / 10 is -214748364; a digit 9 gives -214748363 and is refused.
        if (n < (lowest + digit) / 10) {
            return 0;
        }
        n = n * 10 - digit;
        digits = true;
    }
    while (isBlank(*text)) {
        ++text;
    }
    // Refuses a sign alone, anything left after the trailing blanks, and 2147483648 without a
    // minus, which has no positive int32_t. value is written only past this point.
    if (!digits || *text != 0 || (!negative && n == lowest)) {
        return 0;
    }
    value = negative ? n : -n;
    return 1;
}

}  // namespace pcscreen
