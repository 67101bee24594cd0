// Numbers with decimals, money and dates to and from text, as the fields that know their kind
// take them and a program shows them, without the C library. A decimal is held as a whole
// number of its smallest unit (12.50 with two decimals is 1250), so that nothing is rounded on
// the way. Parsing refuses what it cannot hold whole: too many decimals, a value wider than its
// format, a day the calendar lacks; it never cuts. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

namespace pcscreen {

// A number as an xBase table holds it: width characters in all, the point and a minus sign
// included, decimals of them after the point (8.2 holds -9999.99 to 99999.99).
struct NumberFormat {
    uint8_t width = 10;
    uint8_t decimals = 0;
};

// The number a text holds: blanks, an optional sign, digits, and a point with at most
// format.decimals digits after it (at least one digit in all); leading zeros are taken. 1 with
// the value in units of the last decimal; 0, value untouched, for anything else or a value whose
// formatted text is wider than format.width.
int16_t parseDecimal(const char* text, const NumberFormat& format, int32_t& value);

// The value (in units of the last decimal) with its point and every decimal, right-aligned in
// format.width characters padded with blanks. Returns the length written; 0, with an empty
// buffer, when it is wider than format.width or the buffer's size bytes cannot hold it.
uint16_t formatDecimal(int32_t value, const NumberFormat& format, char* buffer, uint16_t size);

// Pounds and pence: a decimal of two places, with a pound sign (CP437 9Ch) allowed before it.
// One digit of pence reads as tens ("950.5" is 950.50).
int16_t parseMoney(const char* text, const NumberFormat& format, int32_t& pence);
uint16_t formatMoney(int32_t pence, const NumberFormat& format, char* buffer, uint16_t size);

struct Date {
    int16_t year = 0;
    uint8_t month = 0;  // 1 to 12
    uint8_t day = 0;    // 1 to the month's days
};

bool isLeapYear(int16_t year);
// The days of the month in that year; 0 for a month outside 1 to 12.
uint8_t daysInMonth(int16_t year, uint8_t month);

// DD/MM/YYYY, blanks around, a day that the calendar has in a year from 1 to 9999. 1 with the
// date; 0, date untouched, for anything else.
int16_t parseDate(const char* text, Date& date);
// DD/MM/YYYY into buffer (11 bytes at least); 0 with an empty buffer for a date the calendar
// lacks or a buffer too small.
uint16_t formatDate(const Date& date, char* buffer, uint16_t size);

}  // namespace pcscreen
