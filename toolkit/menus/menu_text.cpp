#include "toolkit/menus/menu_text.h"

#include "include/pcscreen/pcscreen.h"

namespace pcscreen::toolkit {

namespace {

// The shown position of the hot letter: the character after the first '~', else the first.
uint16_t hotIndex(const char* text) {
    uint16_t shown = 0;
    for (const char* t = text; t != nullptr && *t != 0; ++t) {
        if (*t == '~') {
            return shown;
        }
        ++shown;
    }
    return 0;
}

}  // namespace

uint16_t itemLength(const char* text) {
    uint16_t n = 0;
    for (; text != nullptr && *text != 0; ++text) {
        if (*text != '~') {
            ++n;
        }
    }
    return n;
}

uint8_t lowerLetter(int16_t key) {
    if (key <= 0 || key > 255) {
        return 0;
    }
    const auto c = static_cast<uint8_t>(key);
    return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c;
}

uint8_t itemHotLetter(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    uint16_t at = hotIndex(text);
    for (const char* t = text; *t != 0; ++t) {
        if (*t != '~' && at-- == 0) {
            return lowerLetter(static_cast<uint8_t>(*t));
        }
    }
    return 0;
}

void writeMenuText(int16_t row, int16_t column, const char* text, int16_t width, int16_t attribute,
                   int16_t hotAttribute) {
    char shown[128];
    uint16_t n = 0;
    for (const char* t = text; t != nullptr && *t != 0 && n + 1u < sizeof shown; ++t) {
        if (*t != '~') {
            shown[n++] = *t;
        }
    }
    shown[n] = 0;
    writeField(row, column, shown, attribute, width, 0, 1);
    const uint16_t hot = hotIndex(text);
    if (hotAttribute >= 0 && hot < n && hot < width) {
        const char letter[2] = {shown[hot], 0};
        writeText(row, static_cast<int16_t>(column + hot), letter, hotAttribute);
    }
}

}  // namespace pcscreen::toolkit
