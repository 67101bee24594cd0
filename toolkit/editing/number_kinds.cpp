// Numbers and money in a field: the characters they take, their range, and the value written
// anew in its own form once it is fine.
#include "include/pcscreen/field.h"
#include "include/pcscreen/text.h"
#include "include/pcscreen/values.h"
#include "toolkit/editing/field_kinds.h"

namespace pcscreen {

namespace {

constexpr uint8_t poundSign = 0x9C;  // CP437

// Shared by all number and money fields. checkNumber returns a pointer to it and a form keeps that
// pointer as its message, so the next refusal changes the text for whoever still holds it.
char message[64];

int32_t powerOfTen(uint8_t exponent) {
    int32_t p = 1;
    // Stops at 10 to the 9th, the largest power of ten an int32_t holds.
    for (uint8_t i = 0; i < exponent && i < 9; ++i) {
        p *= 10;
    }
    return p;
}

const NumberRange anyNumber;

const NumberRange& rangeOf(const Field& f) {
    return f.range != nullptr ? *f.range : anyNumber;
}

NumberFormat formatOf(const Field& f) {
    NumberFormat format = rangeOf(f).format;
    // Money has two decimals whatever its range's format says, so its values and limits count
    // pence: 1250 is 12.50.
    if (f.kind == &moneyKind) {
        format.decimals = 2;
    }
    return format;
}

// The range the format can hold, cut by the field's own.
void limitsOf(const Field& f, const NumberFormat& format, int32_t& low, int32_t& high) {
    // Width 8 with 2 decimals leaves 5 whole places beside the point, so the highest is 9999999,
    // or 99999.99. A minus sign takes one of those places, so the lowest is -999999, or -9999.99.
    const int16_t point = format.decimals > 0 ? static_cast<int16_t>(format.decimals + 1) : 0;
    const int16_t whole = static_cast<int16_t>(format.width - point);
    const int32_t widest =
        whole < 1 ? 0 : powerOfTen(static_cast<uint8_t>(whole + format.decimals)) - 1;
    const int32_t narrowest =
        whole < 2 ? 0 : 1 - powerOfTen(static_cast<uint8_t>(whole - 1 + format.decimals));
    const NumberRange& range = rangeOf(f);
    low = range.minimum > narrowest ? range.minimum : narrowest;
    high = range.maximum < widest ? range.maximum : widest;
}

// The value as formatDecimal writes it, without the blanks before it.
void addValue(TextBuilder& text, int32_t value, const NumberFormat& format) {
    NumberFormat shown = format;
    shown.width = 12;
    char digits[16];
    formatDecimal(value, shown, digits, sizeof digits);
    const char* p = digits;
    while (*p == ' ') {
        ++p;
    }
    text.add(p);
}

// Looks at one character at a time; whether signs and points stand in the right order is left to
// the parsing in checkNumber.
uint8_t numberTyped(const Field& f, uint8_t c) {
    const bool taken = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == ' ' ||
                       (c == poundSign && f.kind == &moneyKind);
    return taken ? c : 0;
}

const char* checkNumber(Field& f) {
    if (toolkit::isBlank(f)) {
        return nullptr;
    }
    const NumberFormat format = formatOf(f);
    const bool money = f.kind == &moneyKind;
    int32_t value = 0;
    const int16_t read =
        money ? parseMoney(f.text, format, value) : parseDecimal(f.text, format, value);
    int32_t low = 0;
    int32_t high = 0;
    limitsOf(f, format, low, high);
    // Both limits are themselves allowed, and text that could not be read gets the same message as
    // a value out of range.
    if (read == 0 || value < low || value > high) {
        TextBuilder text(message, sizeof message);
        text.add(money ? "Pounds and pence from " : "A number from ");
        addValue(text, low, format);
        text.add(" to ");
        addValue(text, high, format);
        text.add('.');
        return message;
    }
    char written[16];
    TextBuilder normal(written, sizeof written);
    addValue(normal, value, format);
    // The length must stay below size to leave room for the terminator; a form that does not fit
    // leaves the text as typed.
    if (normal.complete() && normal.length() < f.size) {
        copyText(f.text, f.size, written);
    }
    return nullptr;
}

}  // namespace

const FieldKind numberKind = {numberTyped, checkNumber, nullptr};
// Same functions as numberKind: the code tells money by this object's address, so a copy of it
// would be treated as a plain number.
const FieldKind moneyKind = {numberTyped, checkNumber, nullptr};

}  // namespace pcscreen
