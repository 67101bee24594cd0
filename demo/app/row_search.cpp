/*
 * Finds typed text at the start of a row's words, folding only the letters a to z.
 */
#include "demo/app/row_search.h"

namespace pcscreen::demo {

namespace {

char folded(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool startsWith(const char* text, const char* typed) {
    for (; *typed != 0; ++text, ++typed) {
        // A row that ends early stops here too, its zero differing from any typed character.
        if (folded(*text) != folded(*typed)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool rowMatches(const char* row, const char* typed) {
    // Empty text would otherwise match every row with a word in it.
    if (*typed == 0) {
        return false;
    }
    for (const char* at = row; *at != 0; ++at) {
        const bool wordStart = at == row || at[-1] == ' ';
        if (wordStart && *at != ' ' && startsWith(at, typed)) {
            return true;
        }
    }
    return false;
}

}  // namespace pcscreen::demo
