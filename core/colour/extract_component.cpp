/*
 * Cuts one numbered component out of a delimited string into the caller's buffer. The form of the
 * separator decides how many marks skipOccurrences must pass to reach the component and which
 * character ends it; a single copy loop then serves every form.
 */
#include "core/colour/extract_component.h"

namespace pcscreen {

namespace {

// Moves at past count occurrences of mark; false when the text ends first.
bool skipOccurrences(const char*& at, char mark, uint16_t count) {
    // On success at stands just past the last mark counted; a count of 0 leaves it where it was.
    for (; count != 0; ++at) {
        if (*at == 0) {
            return false;
        }
        if (*at == mark) {
            --count;
        }
    }
    return true;
}

}  // namespace

char* extractComponent(const char* source, const char* separator, int16_t n, char* destination,
                       uint16_t capacity) {
    if (capacity == 0) {
        return destination;
    }
    destination[0] = 0;
    if (source == nullptr || separator == nullptr || separator[0] == 0 || source[0] == 0 || n < 1) {
        return destination;
    }
    const char open = separator[0];
    const char second = separator[1];
    const uint16_t before = static_cast<uint16_t>(n - 1);
    const char* at = source;
    bool found = false;
    char close = open;
    if (second == 0) {
        found = skipOccurrences(at, open, before);
    } else if (second == open) {
        if (*at == open) {
            // For 'a','b' and n = 2, the first quote is stepped over, then two more are passed,
            // the one closing a and the one opening b.
            ++at;
        }
        // 2 x (n - 1) fits 16 bits: n is at most 32767.
        found = skipOccurrences(at, open, static_cast<uint16_t>(2 * before));
    } else {
        // Component n follows the n-th opening mark, so one more is passed than in the divided
        // form.
        found = skipOccurrences(at, open, static_cast<uint16_t>(before + 1));
        close = second;
    }
    if (!found) {
        return destination;
    }
    uint16_t length = 0;
    for (; at[length] != 0 && at[length] != close && length < capacity - 1; ++length) {
        destination[length] = at[length];
    }
    destination[length] = 0;
    return destination;
}

}  // namespace pcscreen
