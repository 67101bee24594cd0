// The dates a report reckons with: a table's YYYYMMDD read, days counted between dates, and the
// day a letting of some months from its start ends.
#pragma once

#include <pcscreen/values.h>
#include <stdint.h>

namespace pcscreen::demo {

// A date field's text (YYYYMMDD) as a date the calendar has; false for a blank or a bad one.
bool readTableDate(const char* text, Date& date);

// Days from a fixed day long past: later dates are greater, and one day apart differ by one.
int32_t dayNumber(const Date& date);

// The last day of a letting that starts on start and runs for months: the day before the same
// day of the month so many months on, or that month's last day when it lacks the day (from 29
// February 2024 for 12 months to 28 February 2025; from 30 January 2024 for a month to 29
// February).
Date lastDayLet(const Date& start, uint16_t months);

}  // namespace pcscreen::demo
