/*
 * Turns the dates stored in tables into checked calendar dates and whole day numbers, which
 * reports can compare and subtract. A letting's start is read and checked first, then its last day
 * is reckoned from it. Nothing is kept between calls.
 */
#include "demo/app/reports/report_dates.h"

namespace pcscreen::demo {

bool readTableDate(const char* text, Date& date) {
    int32_t digits[8];
    // A short text fails at its terminator, which is no digit, so the loop does not read past it.
    for (uint8_t i = 0; i < 8; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        digits[i] = text[i] - '0';
    }
    if (text[8] != '\0') {
        return false;
    }
    const int32_t year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const int32_t month = digits[4] * 10 + digits[5];
    const int32_t day = digits[6] * 10 + digits[7];
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(static_cast<int16_t>(year), static_cast<uint8_t>(month))) {
        return false;
    }
    date = {static_cast<int16_t>(year), static_cast<uint8_t>(month), static_cast<uint8_t>(day)};
    return true;
}

int32_t dayNumber(const Date& date) {
    // Days before the year, then before the month, counting from 1 January of year 1.
    const int32_t years = date.year - 1;
    // Leap days of the years gone by: for a date in 2024 they are 2023 / 4 - 2023 / 100 + 2023 /
    // 400, or 505 - 20 + 5 = 490.
    int32_t days = years * 365 + years / 4 - years / 100 + years / 400;
    for (uint8_t month = 1; month < date.month; ++month) {
        days += daysInMonth(date.year, month);
    }
    return days + date.day;
}

Date lastDayLet(const Date& start, uint16_t months) {
    // Months count from 0 here: 1 January 2024 for 12 months gives 12, so January 2025, and the
    // day before its 1st is 31 December 2024.
    const int32_t monthIndex = start.month - 1 + static_cast<int32_t>(months);
    Date last;
    last.year = static_cast<int16_t>(start.year + monthIndex / 12);
    last.month = static_cast<uint8_t>(monthIndex % 12 + 1);
    const uint8_t monthDays = daysInMonth(last.year, last.month);
    if (start.day > monthDays) {
        last.day = monthDays;
    } else if (start.day > 1) {
        last.day = static_cast<uint8_t>(start.day - 1);
    } else if (last.month > 1) {
        --last.month;
        last.day = daysInMonth(last.year, last.month);
    } else {
        --last.year;
        last.month = 12;
        last.day = 31;
    }
    return last;
}

}  // namespace pcscreen::demo
