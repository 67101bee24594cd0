// Fields' values into and out of the current record. A value goes in whole or not at all: text
// longer than its field, a number with more digits than its field has room for, or decimals the
// field does not keep (other than zeros), are refused rather than cut. A number is written the
// way dBASE writes it: right-aligned, its decimals always given, without leading zeros.
#include "table/table_file.h"

namespace pcscreen::table {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

const Field* fieldOf(const Table& table, uint8_t field) {
    return field < table.fieldCount ? &table.buffers.fields[field] : nullptr;
}

// A number's text in the form a field of `length` and `decimals` holds it, into out (length
// bytes, right-aligned), or the reason it cannot be.
TableError formatNumber(const char* text, uint8_t length, uint8_t decimals, uint8_t* out) {
    while (*text == ' ') {
        ++text;
    }
    bool negative = false;
    if (*text == '-' || *text == '+') {
        negative = *text == '-';
        ++text;
    }
    while (*text == '0' && isDigit(text[1])) {
        ++text;  // a leading zero is not a digit of the number
    }
    const char* whole = text;
    uint16_t wholeDigits = 0;
    while (isDigit(whole[wholeDigits])) {
        ++wholeDigits;
    }
    text += wholeDigits;
    const char* fraction = text;
    uint16_t fractionDigits = 0;
    if (*text == '.') {
        fraction = ++text;
        while (isDigit(fraction[fractionDigits])) {
            ++fractionDigits;
        }
        text += fractionDigits;
    }
    while (*text == ' ') {
        ++text;
    }
    if (*text != '\0' || wholeDigits + fractionDigits == 0) {
        return TableError::notAValue;
    }
    // Decimals beyond the field's are kept only when they are zeros, which lose nothing.
    uint16_t kept = fractionDigits;
    while (kept > decimals && fraction[kept - 1] == '0') {
        --kept;
    }
    if (kept > decimals) {
        return TableError::doesNotFit;
    }
    if (wholeDigits == 0) {
        whole = "0";
        wholeDigits = 1;
    }
    bool zero = true;
    for (uint16_t i = 0; i < wholeDigits; ++i) {
        zero = zero && whole[i] == '0';
    }
    for (uint16_t i = 0; i < kept; ++i) {
        zero = zero && fraction[i] == '0';
    }
    negative = negative && !zero;
    const uint16_t needed =
        static_cast<uint16_t>((negative ? 1 : 0) + wholeDigits + (decimals > 0 ? 1 + decimals : 0));
    if (needed > length) {
        return TableError::doesNotFit;
    }
    uint16_t at = 0;
    while (at < length - needed) {
        out[at++] = ' ';
    }
    if (negative) {
        out[at++] = '-';
    }
    for (uint16_t i = 0; i < wholeDigits; ++i) {
        out[at++] = static_cast<uint8_t>(whole[i]);
    }
    if (decimals > 0) {
        out[at++] = '.';
        for (uint16_t i = 0; i < decimals; ++i) {
            out[at++] = static_cast<uint8_t>(i < kept ? fraction[i] : '0');
        }
    }
    return TableError::none;
}

bool leapYear(uint16_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool validDate(const char* text) {
    for (uint8_t i = 0; i < 8; ++i) {
        if (!isDigit(text[i])) {
            return false;
        }
    }
    if (text[8] != '\0') {
        return false;
    }
    const auto number = [&](uint8_t from, uint8_t count) {
        uint16_t value = 0;
        for (uint8_t i = from; i < from + count; ++i) {
            value = static_cast<uint16_t>(value * 10 + (text[i] - '0'));
        }
        return value;
    };
    const uint16_t year = number(0, 4);
    const uint16_t month = number(4, 2);
    const uint16_t day = number(6, 2);
    static constexpr uint8_t days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= days[month - 1] &&
           !(month == 2 && day == 29 && !leapYear(year));
}

// A value's bytes for its field into out (the field's length), or why they cannot be.
TableError encodeValue(const Field& field, const char* text, uint8_t* out) {
    const uint16_t length = textLength(text);
    bool blank = true;
    for (uint16_t i = 0; i < length; ++i) {
        blank = blank && text[i] == ' ';
    }
    if (field.type != 'C' && blank) {
        for (uint8_t i = 0; i < field.length; ++i) {
            out[i] = ' ';
        }
        return TableError::none;
    }
    switch (field.type) {
    case 'C':
        if (length > field.length) {
            return TableError::doesNotFit;
        }
        for (uint8_t i = 0; i < field.length; ++i) {
            out[i] = static_cast<uint8_t>(i < length ? text[i] : ' ');
        }
        return TableError::none;
    case 'N':
        return formatNumber(text, field.length, field.decimals, out);
    case 'D':
        if (!validDate(text)) {
            return TableError::notAValue;
        }
        copyBytes(out, text, 8);
        return TableError::none;
    default: {
        const char c = length == 1 ? text[0] : '\0';
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != 'T' && upper != 'F' && upper != 'Y' && upper != 'N' && upper != '?') {
            return TableError::notAValue;
        }
        out[0] = static_cast<uint8_t>(upper);
        return TableError::none;
    }
    }
}

}  // namespace

TableError getField(const Table& table, uint8_t field, char* text, uint16_t size) {
    const Field* f = fieldOf(table, field);
    if (f == nullptr) {
        return TableError::noField;
    }
    const uint8_t* bytes = table.buffers.record + f->offset;
    uint16_t first = 0;
    uint16_t end = f->length;
    while (end > 0 && bytes[end - 1] == ' ') {
        --end;
    }
    // Text keeps its leading blanks; numbers, dates and logicals have none of their own.
    while (f->type != 'C' && first < end && bytes[first] == ' ') {
        ++first;
    }
    const uint16_t length = static_cast<uint16_t>(end - first);
    if (length + 1u > size) {
        return TableError::tooWide;
    }
    copyBytes(text, bytes + first, length);
    text[length] = '\0';
    return TableError::none;
}

TableError getField(const Table& table, const char* name, char* text, uint16_t size) {
    const int16_t field = fieldNumber(table, name);
    return field < 0 ? TableError::noField
                     : getField(table, static_cast<uint8_t>(field), text, size);
}

TableError setField(Table& table, uint8_t field, const char* text) {
    const Field* f = fieldOf(table, field);
    if (f == nullptr) {
        return TableError::noField;
    }
    uint8_t value[255];
    const TableError error = encodeValue(*f, text, value);
    if (error != TableError::none) {
        table.errorField = field;
        return error;
    }
    copyBytes(table.buffers.record + f->offset, value, f->length);
    return TableError::none;
}

TableError setField(Table& table, const char* name, const char* text) {
    const int16_t field = fieldNumber(table, name);
    return field < 0 ? TableError::noField : setField(table, static_cast<uint8_t>(field), text);
}

bool isDeleted(const Table& table) {
    return table.buffers.record[0] == recordDeleted;
}

void blankRecord(Table& table) {
    for (uint16_t i = 0; i < table.recordLength; ++i) {
        table.buffers.record[i] = ' ';
        table.buffers.asRead[i] = ' ';
    }
    table.current = 0;
}

}  // namespace pcscreen::table
