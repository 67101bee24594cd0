/*
 * Checks typed text and converts dates and rents between their typed and stored forms. The number
 * checks find the text's bounds with trimmed, test the characters and the number of digits, and
 * only then take a value with digitsValue, which checks nothing itself. The date functions work at
 * fixed positions instead, so a date must start at the text's first character.
 */
#include "demo/app/record_checks.h"

namespace pcscreen::demo {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The text without its blanks at either end: its first character and its length.
struct Trimmed {
    const char* start;
    uint16_t length;
};

// Points into the caller's text and copies nothing. A text of blanks alone gives length 0.
Trimmed trimmed(const char* text) {
    while (*text == ' ') {
        ++text;
    }
    uint16_t n = 0;
    while (text[n] != 0) {
        ++n;
    }
    while (n > 0 && text[n - 1] == ' ') {
        --n;
    }
    return {text, n};
}

int32_t digitsValue(const char* at, uint16_t count) {
    int32_t value = 0;
    for (uint16_t i = 0; i < count; ++i) {
        value = value * 10 + (at[i] - '0');
    }
    return value;
}

// Whole digits, then a point and up to `decimals` digits if any; the whole part's value.
bool isDecimal(const char* text, uint16_t decimals, int32_t high) {
    const Trimmed t = trimmed(text);
    uint16_t whole = 0;
    while (whole < t.length && isDigit(t.start[whole])) {
        ++whole;
    }
    if (whole == 0 || whole > 6) {
        return false;
    }
    if (whole < t.length) {
        // For 950.5 the whole part has 3 characters of 5, which leaves 5 - 3 - 1 = 1 for the
        // fraction; "950." leaves 0 and is refused.
        const uint16_t fraction = static_cast<uint16_t>(t.length - whole - 1);
        if (t.start[whole] != '.' || fraction == 0 || fraction > decimals) {
            return false;
        }
        for (uint16_t i = 0; i < fraction; ++i) {
            if (!isDigit(t.start[whole + 1 + i])) {
                return false;
            }
        }
    }
    // Only the whole part meets the limit, so a high of 99 lets 99.9 through.
    return digitsValue(t.start, whole) <= high;
}

}  // namespace

bool isDate(const char* text) {
    // A short text stops the loop at its terminator, which is neither slash nor digit, so text +
    // 10 is read only when ten characters are there. Leading blanks are refused, trailing ones are
    // not.
    for (int i = 0; i < 10; ++i) {
        const bool slash = i == 2 || i == 5;
        if (slash ? text[i] != '/' : !isDigit(text[i])) {
            return false;
        }
    }
    if (trimmed(text + 10).length != 0) {
        return false;
    }
    const int32_t day = digitsValue(text, 2);
    const int32_t month = digitsValue(text + 3, 2);
    const int32_t year = digitsValue(text + 6, 4);
    if (year < 1900 || year > 2099 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    // 2000 is a leap year and 1900 is not, so 29/02/1900 is refused.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const int32_t days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return day <= days[month - 1];
}

bool isPoundsAndPence(const char* text) {
    return isDecimal(text, 2, 99999);
}

bool isTenths(const char* text, int32_t high) {
    return isDecimal(text, 1, high);
}

bool isWholeNumber(const char* text, int32_t low, int32_t high) {
    const Trimmed t = trimmed(text);
    if (t.length == 0 || t.length > 6) {
        return false;
    }
    for (uint16_t i = 0; i < t.length; ++i) {
        if (!isDigit(t.start[i])) {
            return false;
        }
    }
    const int32_t value = digitsValue(t.start, t.length);
    return value >= low && value <= high;
}

bool isPostcode(const char* text) {
    const Trimmed t = trimmed(text);
    if (t.length < 6 || t.length > 8) {
        return false;
    }
    // The last three characters are the inward part. BS6 5AB has 7, so the outward part is 7 - 4 =
    // 3 long, the blank taken off as well; the minimum of 6 keeps inward[-1] inside the text.
    const char* inward = t.start + t.length - 3;
    if (inward[-1] != ' ' || !isDigit(inward[0]) || !isCapital(inward[1]) ||
        !isCapital(inward[2])) {
        return false;
    }
    const uint16_t outward = static_cast<uint16_t>(t.length - 4);
    const char* o = t.start;
    uint16_t letters = 0;
    while (letters < outward && letters < 2 && isCapital(o[letters])) {
        ++letters;
    }
    if (letters == 0 || letters == outward || !isDigit(o[letters])) {
        return false;
    }
    // After the area's letters and the district's first digit: a second digit or a letter.
    const uint16_t rest = static_cast<uint16_t>(outward - letters - 1);
    return rest == 0 || (rest == 1 && (isDigit(o[letters + 1]) || isCapital(o[letters + 1])));
}

void dateToRecord(const char* text, char* record) {
    if (!isDate(text)) {
        record[0] = 0;
        return;
    }
    // Positions in DD/MM/YYYY, year first: 29/02/2000 becomes 20000229. The two buffers must
    // differ, as early writes would destroy characters still to be read.
    const int order[] = {6, 7, 8, 9, 3, 4, 0, 1};
    for (int i = 0; i < 8; ++i) {
        record[i] = text[order[i]];
    }
    record[8] = 0;
}

void dateFromRecord(const char* record, char* text) {
    // Anything but eight digits, a blank date included, gives an empty text; whether the day
    // exists is not checked here.
    for (int i = 0; i < 8; ++i) {
        if (!isDigit(record[i])) {
            text[0] = 0;
            return;
        }
    }
    const int order[] = {6, 7, -1, 4, 5, -1, 0, 1, 2, 3};
    for (int i = 0; i < 10; ++i) {
        text[i] = order[i] < 0 ? '/' : record[order[i]];
    }
    text[10] = 0;
}

void poundsToRecord(const char* text, char* record, uint16_t size) {
    const Trimmed t = trimmed(text);
    uint16_t n = 0;
    uint16_t i = 0;
    while (i < t.length && t.start[i] != '.' && n + 1 < size) {
        record[n++] = t.start[i++];
    }
    // Zeros stand in for pence not typed: 950 becomes 950.00 and 950.5 becomes 950.50. Without
    // room for point, pence and terminator together, the pence are left out whole.
    char pence[2] = {'0', '0'};
    if (i < t.length) {
        for (uint16_t p = 0; p < 2 && i + 1 + p < t.length; ++p) {
            pence[p] = t.start[i + 1 + p];
        }
    }
    if (n + 3 < size) {
        record[n++] = '.';
        record[n++] = pence[0];
        record[n++] = pence[1];
    }
    record[n] = 0;
}

}  // namespace pcscreen::demo
