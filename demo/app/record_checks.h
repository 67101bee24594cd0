// What the forms accept, one check a kind of value; each takes the field's text as the editor
// holds it (a template's blanks included).
#pragma once

#include <stdint.h>

namespace pcscreen::demo {

// DD/MM/YYYY, a day that the month has (29 February in leap years), 1900 to 2099.
bool isDate(const char* text);
// Pounds, and a point and pence (one or two digits) if any: at most 99999.99; blanks around.
bool isPoundsAndPence(const char* text);
// A British postcode: the outward part (A9, A99, AA9, AA99, A9A or AA9A), a space, the inward
// part (9AA), in capitals.
bool isPostcode(const char* text);
// Digits (blanks around), at least one, of a value from low to high.
bool isWholeNumber(const char* text, int32_t low, int32_t high);
// Tenths: digits, and a point and one digit if any, at most high whole.
bool isTenths(const char* text, int32_t high);

// "DD/MM/YYYY" and the record's "YYYYMMDD", both ways; a blank date stays blank.
void dateToRecord(const char* text, char* record);    // 9 bytes
void dateFromRecord(const char* record, char* text);  // 11 bytes
// Pounds and pence as the record holds them: the pence always in two digits ("950.00").
void poundsToRecord(const char* text, char* record, uint16_t size);

}  // namespace pcscreen::demo
