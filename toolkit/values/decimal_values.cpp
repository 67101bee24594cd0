/*
 * Converts decimals held as whole numbers of their smallest unit, so 12.34 with two decimals is
 * 1234. Sign and magnitude are handled apart, with the magnitude unsigned. Parsing and formatting
 * measure a value with the same textWidth, so a parsed value fits its format's width when written
 * back. The money functions fix the decimals at 2 and pass the rest on.
 */
#include "include/pcscreen/values.h"

namespace pcscreen {

namespace {

// The bound on parsed magnitudes, which keeps the later cast and negation within int32_t.
constexpr uint32_t largest = 2147483647u;
constexpr uint8_t poundSign = 0x9C;  // CP437

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* skipBlanks(const char* p) {
    while (isBlank(*p)) {
        ++p;
    }
    return p;
}

// magnitude * 10 + digit, false when it would pass largest.
bool addDigit(uint32_t& magnitude, uint32_t digit) {
    // Checked by division, before the product could overflow: after 214748364 a digit 7 is
    // accepted, since (largest - 7) / 10 is 214748364, while 8 gives 214748363 and is refused.
    if (magnitude > (largest - digit) / 10u) {
        return false;
    }
    magnitude = magnitude * 10u + digit;
    return true;
}

// The digits of the magnitude, last first, at least decimals + 1 of them.
uint8_t digitsOf(uint32_t magnitude, uint8_t decimals, char* digits) {
    uint8_t count = 0;
    // Goes on past the last nonzero digit until one stands before the point: 5 with two decimals
    // gives 5, 0, 0, written as 0.05.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0 || count <= decimals);
    return count;
}

uint32_t magnitudeOf(int32_t value) {
    return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

// The characters formatDecimal writes for the value, before padding.
uint16_t textWidth(int32_t value, uint8_t decimals) {
    // Room for 16 digits, so decimals must be 15 or less.
    char digits[16];
    const uint8_t count = digitsOf(magnitudeOf(value), decimals, digits);
    return static_cast<uint16_t>(count + (decimals > 0 ? 1 : 0) + (value < 0 ? 1 : 0));
}

}  // namespace

int16_t parseDecimal(const char* text, const NumberFormat& format, int32_t& value) {
    const char* p = skipBlanks(text != nullptr ? text : "");
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    uint32_t magnitude = 0;
    uint16_t digits = 0;
    for (; isDigit(*p); ++p, ++digits) {
        if (!addDigit(magnitude, static_cast<uint32_t>(*p - '0'))) {
            return 0;
        }
    }
    uint8_t fraction = 0;
    if (*p == '.') {
        for (++p; isDigit(*p); ++p, ++fraction, ++digits) {
            // A digit too many is refused, not rounded: "1.234" fails with two decimals.
            if (fraction == format.decimals ||
                !addDigit(magnitude, static_cast<uint32_t>(*p - '0'))) {
                return 0;
            }
        }
    }
    // Places that were not typed count as zeros: "12.5" with two decimals goes from 125 to 1250.
    for (; fraction < format.decimals; ++fraction) {
        if (!addDigit(magnitude, 0)) {
            return 0;
        }
    }
    // At least one digit is needed on either side of the point, so "5." and ".5" pass but "." does
    // not.
    if (digits == 0 || *skipBlanks(p) != 0) {
        return 0;
    }
    const int32_t parsed =
        negative ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
    // The width includes the point and the sign: -1250 with two decimals is "-12.50" and needs 6.
    if (textWidth(parsed, format.decimals) > format.width) {
        return 0;
    }
    value = parsed;
    return 1;
}

uint16_t formatDecimal(int32_t value, const NumberFormat& format, char* buffer, uint16_t size) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    char digits[16];
    const uint8_t count = digitsOf(magnitudeOf(value), format.decimals, digits);
    const uint16_t length = textWidth(value, format.decimals);
    // On success the text fills exactly format.width characters, aligned right; a number that is
    // too long is never cut.
    if (length > format.width || static_cast<uint32_t>(format.width) + 1u > size) {
        buffer[0] = 0;
        return 0;
    }
    uint16_t at = 0;
    while (at < format.width - length) {
        buffer[at++] = ' ';
    }
    if (value < 0) {
        buffer[at++] = '-';
    }
    // Digits are stored last first. For 1234 with two decimals i runs from 4 to 1 and the point
    // goes in at i = 2, giving 12.34. With no decimals i never matches, so no point is written.
    for (uint8_t i = count; i > 0; --i) {
        if (i == format.decimals) {
            buffer[at++] = '.';
        }
        buffer[at++] = digits[i - 1];
    }
    buffer[at] = 0;
    return at;
}

int16_t parseMoney(const char* text, const NumberFormat& format, int32_t& pence) {
    const char* p = skipBlanks(text != nullptr ? text : "");
    // The pound sign is optional and must come before any minus; blanks may follow it, as
    // parseDecimal skips them.
    if (static_cast<uint8_t>(*p) == poundSign) {
        ++p;
    }
    NumberFormat money = format;
    money.decimals = 2;
    return parseDecimal(p, money, pence);
}

uint16_t formatMoney(int32_t pence, const NumberFormat& format, char* buffer, uint16_t size) {
    // Works on a copy, so the caller's format keeps its decimals. No pound sign is written.
    NumberFormat money = format;
    money.decimals = 2;
    return formatDecimal(pence, money, buffer, size);
}

}  // namespace pcscreen
