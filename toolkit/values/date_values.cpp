/*
 * Converts between Date and text of the fixed form DD/MM/YYYY. Parsing checks the shape first,
 * then reads the numbers, then asks whether the day exists; formatting applies the same calendar
 * check, so it writes only dates that parsing accepts.
 */
#include "include/pcscreen/values.h"

namespace pcscreen {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int16_t digitsValue(const char* at, uint8_t count) {
    int16_t value = 0;
    for (uint8_t i = 0; i < count; ++i) {
        value = static_cast<int16_t>(value * 10 + (at[i] - '0'));
    }
    return value;
}

// Fills from the last place back, which gives the leading zeros: 7 in two places stores '7', then
// '0'.
void putDigits(char* at, int16_t value, uint8_t count) {
    for (uint8_t i = count; i > 0; --i) {
        at[i - 1] = static_cast<char>('0' + value % 10);
        value = static_cast<int16_t>(value / 10);
    }
}

// Needs no test of the month: daysInMonth gives 0 for a bad one, and no day from 1 up passes that.
bool onCalendar(const Date& d) {
    return d.year >= 1 && d.year <= 9999 && d.day >= 1 && d.day <= daysInMonth(d.year, d.month);
}

}  // namespace

bool isLeapYear(int16_t year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

uint8_t daysInMonth(int16_t year, uint8_t month) {
    static constexpr uint8_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return static_cast<uint8_t>(days[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0));
}

int16_t parseDate(const char* text, Date& date) {
    const char* p = text != nullptr ? text : "";
    while (*p == ' ') {
        ++p;
    }
    // A terminator is neither a digit nor a slash, so a short text fails at its end and is never
    // read beyond it. After the loop p + 10 is still inside the text.
    for (uint8_t i = 0; i < 10; ++i) {
        const bool slash = i == 2 || i == 5;
        if (slash ? p[i] != '/' : !isDigit(p[i])) {
            return 0;
        }
    }
    for (const char* rest = p + 10; *rest != 0; ++rest) {
        if (*rest != ' ') {
            return 0;
        }
    }
    // Built in a local, so the caller's date is unchanged when the day does not exist, as with
    // 30/02/2024.
    Date d;
    d.day = static_cast<uint8_t>(digitsValue(p, 2));
    d.month = static_cast<uint8_t>(digitsValue(p + 3, 2));
    d.year = digitsValue(p + 6, 4);
    if (!onCalendar(d)) {
        return 0;
    }
    date = d;
    return 1;
}

uint16_t formatDate(const Date& date, char* buffer, uint16_t size) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    // Ten characters and the terminator need 11.
    if (size < 11 || !onCalendar(date)) {
        buffer[0] = 0;
        return 0;
    }
    putDigits(buffer, date.day, 2);
    buffer[2] = '/';
    putDigits(buffer + 3, date.month, 2);
    buffer[5] = '/';
    putDigits(buffer + 6, date.year, 4);
    buffer[10] = 0;
    return 10;
}

}  // namespace pcscreen
