// A condition's terms, read in postfix order with the answers on a stack of bits: no heap and no
// recursion, whatever the condition. Numbers compare by value ("9" is less than "10"), text and
// dates by their bytes.
#include "table/table_file.h"

namespace pcscreen::table {

namespace {

// Each pending answer takes one bit of the uint32_t stack in checkCondition, so a greater depth
// needs a wider stack.
constexpr uint8_t stackDepth = 32;

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Tries the part at each position of the text. An empty part is found in any text; the last line
// covers the case where the text is empty too and the loop never runs.
bool containsIgnoringCase(const char* text, const char* part) {
    const uint16_t length = textLength(part);
    for (; *text != '\0'; ++text) {
        uint16_t i = 0;
        while (i < length && text[i] != '\0' && upper(text[i]) == upper(part[i])) {
            ++i;
        }
        if (i == length) {
            return true;
        }
    }
    return length == 0;
}

// Bytes compare as unsigned, so those from 80h up sort after ASCII, and a text sorts before any
// longer one that it begins. Testing only a for the end is enough, since equal bytes end together.
int compareText(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<uint8_t>(*a) - static_cast<uint8_t>(*b);
}

// A number's parts: its sign, its whole digits without leading zeros, its decimals without
// trailing ones. Text that is no number reads as zero.
struct Decimal {
    bool negative = false;
    const char* whole = "";
    uint16_t wholeDigits = 0;
    const char* fraction = "";
    uint16_t fractionDigits = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result points into text, which must outlive it. " -007.50" gives negative, whole digits "7"
// and one decimal, "5".
Decimal readDecimal(const char* text) {
    Decimal d;
    while (*text == ' ') {
        ++text;
    }
    if (*text == '-' || *text == '+') {
        d.negative = *text == '-';
        ++text;
    }
    while (*text == '0') {
        ++text;
    }
    d.whole = text;
    while (isDigit(d.whole[d.wholeDigits])) {
        ++d.wholeDigits;
    }
    text += d.wholeDigits;
    if (*text == '.') {
        d.fraction = text + 1;
        uint16_t digits = 0;
        while (isDigit(d.fraction[digits])) {
            ++digits;
            // The count moves up only at a nonzero digit, which drops trailing zeros but keeps
            // inner ones: "1050" counts 3.
            if (d.fraction[digits - 1] != '0') {
                d.fractionDigits = digits;
            }
        }
    }
    // Zero has no sign; otherwise "-0.0" would compare as less than "0".
    if (d.wholeDigits == 0 && d.fractionDigits == 0) {
        d.negative = false;
    }
    return d;
}

int compareMagnitude(const Decimal& a, const Decimal& b) {
    // Without leading zeros, the number with more whole digits is the larger one.
    if (a.wholeDigits != b.wholeDigits) {
        return a.wholeDigits < b.wholeDigits ? -1 : 1;
    }
    for (uint16_t i = 0; i < a.wholeDigits; ++i) {
        if (a.whole[i] != b.whole[i]) {
            return a.whole[i] < b.whole[i] ? -1 : 1;
        }
    }
    const uint16_t digits =
        a.fractionDigits > b.fractionDigits ? a.fractionDigits : b.fractionDigits;
    // The shorter fraction is padded with zeros: .2 against .25 ties on the first digit, then '0'
    // is below '5'.
    for (uint16_t i = 0; i < digits; ++i) {
        const char x = i < a.fractionDigits ? a.fraction[i] : '0';
        const char y = i < b.fractionDigits ? b.fraction[i] : '0';
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

int compareNumbers(const char* a, const char* b) {
    const Decimal x = readDecimal(a);
    const Decimal y = readDecimal(b);
    if (x.negative != y.negative) {
        return x.negative ? -1 : 1;
    }
    const int magnitude = compareMagnitude(x, y);
    // Between two negatives the larger magnitude is the smaller number: -10 against -9 gives 1,
    // returned as -1.
    return x.negative ? -magnitude : magnitude;
}

TableError test(const Table& table, const Term& term, bool& answer) {
    char value[256];
    const TableError error = getField(table, term.field, value, sizeof value);
    if (error != TableError::none) {
        return error;
    }
    // A null value counts as empty text, which a numeric field compares as zero.
    const char* wanted = term.value != nullptr ? term.value : "";
    if (term.kind == TermKind::contains) {
        answer = containsIgnoringCase(value, wanted);
        return TableError::none;
    }
    const int order = table.buffers.fields[term.field].type == 'N' ? compareNumbers(value, wanted)
                                                                   : compareText(value, wanted);
    answer = term.kind == TermKind::equal  ? order == 0
             : term.kind == TermKind::less ? order < 0
                                           : order > 0;
    return TableError::none;
}

}  // namespace

// Comparison terms push their answer; all and any replace their operands, the lowest bits, with
// one answer. With A true and B false, "A B all(2)" has stack 10 and mask 11 in binary, so all
// pushes 0, where any would push 1. matches is written only on success.
TableError checkCondition(const Table& table, const Condition& condition, bool& matches) {
    uint32_t stack = 0;
    uint8_t depth = 0;
    for (uint8_t i = 0; i < condition.count; ++i) {
        const Term& term = condition.terms[i];
        bool answer = false;
        if (term.kind == TermKind::all || term.kind == TermKind::any) {
            // A combining term needs at least one operand and no more than the answers pending.
            if (term.operands == 0 || term.operands > depth) {
                return TableError::badCondition;
            }
            const uint32_t mask = term.operands == 32 ? UINT32_MAX : (1u << term.operands) - 1;
            const uint32_t operands = stack & mask;
            answer = term.kind == TermKind::all ? operands == mask : operands != 0;
            stack >>= term.operands;
            depth = static_cast<uint8_t>(depth - term.operands);
        } else {
            const TableError error = test(table, term, answer);
            if (error != TableError::none) {
                // A term naming a field that does not exist is reported as a bad condition; other
                // errors pass through unchanged.
                return error == TableError::noField ? TableError::badCondition : error;
            }
        }
        // Checked after the operands are popped, so a combining term still fits when the stack was
        // full.
        if (depth == stackDepth) {
            return TableError::badCondition;
        }
        stack = stack << 1 | (answer ? 1u : 0u);
        ++depth;
    }
    // More than one answer left means that no term combined them, as in "A B" alone.
    if (depth > 1) {
        return TableError::badCondition;
    }
    // A condition without terms matches.
    matches = depth == 0 || (stack & 1) != 0;
    return TableError::none;
}

}  // namespace pcscreen::table
