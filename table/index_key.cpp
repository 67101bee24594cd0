/*
 * Turns a key expression into the record parts that make up an index key, and turns number and
 * date fields into the eight bytes of a double by integer arithmetic alone. compileKey runs a
 * small parser that keeps its place in the text and fills the caller's CompiledKey term by term,
 * stopping at the first error. numberKey and dateKey read a field's text and share storeDouble,
 * which does the division and the rounding. orderedNumber reads such eight bytes back as an
 * integer that can be compared directly.
 */
#include "table/index_key.h"

namespace pcscreen::table::ndx {

namespace {

constexpr uint8_t maxNameLength = 10;
// Bounds the recursion between term and sum, so a long run of UPPER( cannot use up the stack. Four
// nested calls compile; a fifth is a bad expression.
constexpr uint8_t maxNesting = 4;

char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isNameStart(char c) {
    c = upperLetter(c);
    return (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9');
}

// A recursive-descent reader of the expression's few forms.
struct ExpressionReader {
    const char* at;
    FindKeyField findField;
    void* context;
    CompiledKey* key;
    bool sawText;
    bool sawValue;  // a number or a date: alone in its key

    void skipBlanks() {
        while (*at == ' ') {
            ++at;
        }
    }

    bool take(char c) {
        skipBlanks();
        if (*at != c) {
            return false;
        }
        ++at;
        return true;
    }

    // The next name, in capitals; false when there is none or it is too long.
    bool name(char* out) {
        skipBlanks();
        if (!isNameStart(*at)) {
            return false;
        }
        uint8_t length = 0;
        while (isNameChar(*at)) {
            // An eleventh character fails the whole name instead of being cut, so a long name
            // cannot match a shorter field by accident. It also leaves room for the terminator in
            // the callers' buffers.
            if (length == maxNameLength) {
                return false;
            }
            out[length++] = upperLetter(*at++);
        }
        out[length] = '\0';
        return true;
    }

    static bool same(const char* a, const char* b) {
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        return *a == *b;
    }

    // Text parts lie end to end, so the key's length is the sum of their field widths. Both limits
    // are tested before the part is stored, which keeps the write inside parts.
    IndexError addPart(const KeyField& field, bool upper) {
        if (key->partCount == indexMaxKeyParts) {
            return IndexError::keyTooLong;
        }
        if (key->length + field.length > indexMaxKeyLength) {
            return IndexError::keyTooLong;
        }
        key->parts[key->partCount++] = {field.offset, field.length, upper};
        key->length = static_cast<uint16_t>(key->length + field.length);
        sawText = true;
        // This catches text that follows a number or a date; term catches the opposite order.
        return sawValue ? IndexError::mixedKey : IndexError::none;
    }

    IndexError field(const char* fieldName, KeyField* field) {
        return findField(context, fieldName, field) ? IndexError::none : IndexError::unknownField;
    }

    // Reads a field, UPPER( sum ) or DTOS( field ). The upper flag comes down from the enclosing
    // UPPER, so in TOWN+UPPER(NAME) only the part for NAME carries it.
    IndexError term(bool upper, uint8_t nesting) {
        char word[maxNameLength + 1];
        if (!name(word)) {
            return IndexError::badExpression;
        }
        skipBlanks();
        if (*at != '(') {
            KeyField found;
            IndexError error = field(word, &found);
            if (error != IndexError::none) {
                return error;
            }
            if (found.type == 'C') {
                return addPart(found, upper);
            }
            if (found.type != 'N' && found.type != 'F' && found.type != 'D') {
                return IndexError::badExpression;
            }
            if (sawText || sawValue) {
                return IndexError::mixedKey;
            }
            sawValue = true;
            key->type = found.type == 'D' ? KeyType::date : KeyType::number;
            // The part keeps the field's width in the record, while the key is 8 bytes long
            // whatever that width, since a double is what gets stored.
            key->parts[0] = {found.offset, found.length, false};
            key->partCount = 1;
            key->length = 8;
            return IndexError::none;
        }
        ++at;
        if (same(word, "UPPER") && nesting < maxNesting) {
            IndexError error = sum(true, static_cast<uint8_t>(nesting + 1));
            if (error != IndexError::none) {
                return error;
            }
        } else if (same(word, "DTOS")) {
            char fieldName[maxNameLength + 1];
            if (!name(fieldName)) {
                return IndexError::badExpression;
            }
            KeyField found;
            IndexError error = field(fieldName, &found);
            if (error != IndexError::none) {
                return error;
            }
            if (found.type != 'D') {
                return IndexError::badExpression;
            }
            // A date field holds YYYYMMDD, which is what DTOS gives.
            error = addPart(found, false);
            if (error != IndexError::none) {
                return error;
            }
        } else {
            return IndexError::badExpression;
        }
        return take(')') ? IndexError::none : IndexError::badExpression;
    }

    // Since term calls back here for the inside of UPPER, a + within the brackets joins parts that
    // all take the inner upper flag.
    IndexError sum(bool upper, uint8_t nesting) {
        IndexError error = term(upper, nesting);
        while (error == IndexError::none && take('+')) {
            error = term(upper, nesting);
        }
        return error;
    }
};

// Writes mantissa / divisor as a double, lowest byte first; the divisor must not be zero. A zero
// mantissa gives eight zero bytes even when negative is set. For 12.5, passed as 125 / 10, the
// step grows to 80 with exponent 3, and 125 / 80 = 1.5625 is the 1.f part.
void storeDouble(bool negative, uint64_t mantissa, uint64_t divisor, uint8_t* key) {
    uint64_t bits = 0;
    if (mantissa != 0) {
        // mantissa / divisor as 1.f x 2^exponent, rounded to nearest even: long division, a bit
        // at a time, of the two integers.
        int16_t exponent = 0;
        uint64_t remainder = mantissa;
        uint64_t step = divisor;
        if (remainder >= step) {
            // Testing against half the remainder keeps the doubled step from overflowing. Either
            // branch ends with the remainder at least step and less than twice step, so the first
            // quotient bit is 1.
            while (step <= (remainder >> 1)) {
                step <<= 1;
                ++exponent;
            }
        } else {
            while (remainder < step) {
                remainder <<= 1;
                --exponent;
            }
        }
        uint64_t quotient = 0;
        bool carry = false;  // the remainder's bit shifted out above 64
        for (uint8_t bit = 0; bit < 54; ++bit) {
            quotient <<= 1;
            // With carry set the true remainder is 2^64 more than the variable holds, so step
            // surely fits, and the wrapping subtraction gives the right result.
            if (carry || remainder >= step) {
                remainder -= step;
                quotient |= 1;
            }
            carry = (remainder >> 63) != 0;
            remainder <<= 1;
        }
        // Of the 54 bits, 53 belong to the double and the last decides the rounding: up when
        // anything remains below it, or on an exact tie when the last kept bit is odd.
        bool half = (quotient & 1) != 0;
        quotient >>= 1;
        bool sticky = remainder != 0 || carry;
        if (half && (sticky || (quotient & 1) != 0)) {
            ++quotient;
            // Rounding up 53 one bits gives 2^53, a bit too wide, so it is halved and the exponent
            // takes the difference.
            if (quotient == (uint64_t{1} << 53)) {
                quotient >>= 1;
                ++exponent;
            }
        }
        bits =
            (static_cast<uint64_t>(exponent + 1023) << 52) | (quotient & ((uint64_t{1} << 52) - 1));
        if (negative) {
            bits |= uint64_t{1} << 63;
        }
    }
    for (uint8_t i = 0; i < 8; ++i) {
        key[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

}  // namespace

IndexError compileKey(const char* expression, FindKeyField findField, void* context,
                      CompiledKey* key) {
    *key = CompiledKey{};
    ExpressionReader reader{expression, findField, context, key, false, false};
    IndexError error = reader.sum(false, 0);
    if (error != IndexError::none) {
        return error;
    }
    // The parser stops at the first character it cannot use, so leftovers such as the bracket in
    // NAME) are found here.
    reader.skipBlanks();
    if (*reader.at != '\0') {
        return IndexError::badExpression;
    }
    if (key->type == KeyType::character) {
        key->allUpper = true;
        for (uint8_t i = 0; i < key->partCount; ++i) {
            key->allUpper = key->allUpper && key->parts[i].upper;
        }
        if (key->length == 0) {
            return IndexError::badExpression;
        }
    }
    return IndexError::none;
}

void numberKey(const char* text, uint16_t length, uint8_t* key) {
    uint16_t at = 0;
    while (at < length && text[at] == ' ') {
        ++at;
    }
    bool negative = at < length && text[at] == '-';
    if (negative) {
        ++at;
    }
    // The field's own digits: at most 19 wide, so at most 19 significant digits, and a fraction
    // of at most 15.
    uint64_t mantissa = 0;
    uint64_t divisor = 1;
    bool fraction = false;
    uint8_t digits = 0;
    // For -12.50 this ends with mantissa 1250 and divisor 100. Leading zeros do not count as
    // digits, and nineteen digits stay below 10^19, which fits in 64 bits.
    for (; at < length; ++at) {
        char c = text[at];
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9' && digits < 19 &&
                   !(fraction && divisor >= 1000000000000000)) {
            mantissa = mantissa * 10 + static_cast<uint8_t>(c - '0');
            if (mantissa != 0) {
                ++digits;
            }
            if (fraction) {
                divisor *= 10;
            }
        } else {
            break;
        }
    }
    storeDouble(negative, mantissa, divisor, key);
}

void dateKey(const char* text, uint8_t* key) {
    int32_t parts[3] = {0, 0, 0};
    const uint8_t widths[3] = {4, 2, 2};
    const char* at = text;
    for (uint8_t part = 0; part < 3; ++part) {
        for (uint8_t i = 0; i < widths[part]; ++i, ++at) {
            if (*at < '0' || *at > '9') {
                storeDouble(false, 0, 1, key);
                return;
            }
            parts[part] = parts[part] * 10 + (*at - '0');
        }
    }
    int32_t year = parts[0];
    int32_t month = parts[1];
    int32_t day = parts[2];
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        storeDouble(false, 0, 1, key);
        return;
    }
    // The Julian day number of a Gregorian date.
    int32_t a = (14 - month) / 12;
    // The year is counted from March, which puts the leap day at its end. For 20000101, a is 1, y
    // is 6799 and m is 10, and the sum comes to 2451545.
    int32_t y = year + 4800 - a;
    int32_t m = month + 12 * a - 3;
    int32_t julian = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    storeDouble(false, static_cast<uint64_t>(julian), 1, key);
}

// Setting the top bit of positive numbers puts them above the negative ones, whose bits are
// inverted to turn their order round. The top bytes show it: -2 gives 3F FF, -1 gives 40 0F, zero
// gives 80 00 and 1 gives BF F0.
uint64_t orderedNumber(const uint8_t* key) {
    uint64_t bits = 0;
    for (uint8_t i = 0; i < 8; ++i) {
        bits |= static_cast<uint64_t>(key[i]) << (8 * i);
    }
    // Negative doubles order backwards by their bits; -0 and +0 are one.
    if ((bits >> 63) != 0) {
        return (bits << 1) == 0 ? uint64_t{1} << 63 : ~bits;
    }
    return bits | (uint64_t{1} << 63);
}

}  // namespace pcscreen::table::ndx
