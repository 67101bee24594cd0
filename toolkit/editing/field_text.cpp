/*
 * Works out where in a field's text the cursor may stand and which characters a template takes,
 * and edits the text in place. A null picture means free text; otherwise the picture decides
 * position by position. Only insertAt and removeAt change the field, and nothing is remembered
 * between calls. Positions are used without bounds checks, so callers must keep them inside the
 * text and the picture.
 */
#include "toolkit/editing/field_text.h"

#include "include/pcscreen/text.h"

namespace pcscreen::toolkit {

namespace {

bool isDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}

bool isLetter(uint8_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

uint8_t upperCase(uint8_t c) {
    return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c;
}

bool isTemplateLetter(char c) {
    return c == '9' || c == 'A' || c == '!' || c == 'X';
}

}  // namespace

uint16_t valueLength(const Field& f) {
    return textLength(f.text);
}

uint16_t capacity(const Field& f) {
    const uint16_t room = f.size == 0 ? 0 : static_cast<uint16_t>(f.size - 1);
    if (f.picture == nullptr) {
        return room;
    }
    const uint16_t length = textLength(f.picture);
    return length < room ? length : room;
}

bool editable(const Field& f, uint16_t position) {
    return f.picture == nullptr || isTemplateLetter(f.picture[position]);
}

uint16_t editableFrom(const Field& f, uint16_t position, bool forward) {
    const uint16_t last = capacity(f);
    if (f.picture == nullptr) {
        return position;
    }
    // Going back, p wraps from 0 to 0xFFFF, which ends the loop. In 99/99/9999, position 2 leads
    // forward to 3 and back to 1.
    for (uint16_t p = position; forward ? p < last : p != 0xFFFF; forward ? ++p : --p) {
        if (editable(f, p)) {
            return p;
        }
    }
    return position;
}

uint8_t accepted(const Field& f, uint16_t position, uint8_t character) {
    if (f.picture == nullptr) {
        return character;
    }
    switch (f.picture[position]) {
    case '9':
        return isDigit(character) ? character : 0;
    case 'A':
        return isLetter(character) ? character : 0;
    case '!':
        return upperCase(character);
    case 'X':
        return character;
    default:
        return 0;
    }
}

uint16_t lastPosition(const Field& f) {
    if (f.picture == nullptr) {
        return valueLength(f);
    }
    const uint16_t last = capacity(f);
    return last == 0 ? 0 : editableFrom(f, static_cast<uint16_t>(last - 1), false);
}

void insertAt(Field& f, uint16_t position, uint8_t character) {
    const uint16_t length = valueLength(f);
    // Moves from the end down, terminator included, so no character is overwritten before it is
    // copied: B at 1 in AC gives ABC. The buffer must hold length + 2 bytes.
    for (uint16_t i = static_cast<uint16_t>(length + 1); i > position; --i) {
        f.text[i] = f.text[i - 1];
    }
    f.text[position] = static_cast<char>(character);
}

void removeAt(Field& f, uint16_t position) {
    for (uint16_t i = position; f.text[i] != 0; ++i) {
        f.text[i] = f.text[i + 1];
    }
}

uint16_t wordBefore(const Field& f) {
    uint16_t p = f.cursor;
    // Blanks first, then the word: in "one two" the cursor goes from 4 to 0, and from 6 to 4.
    while (p > 0 && f.text[p - 1] == ' ') {
        --p;
    }
    while (p > 0 && f.text[p - 1] != ' ') {
        --p;
    }
    return p;
}

uint16_t wordAfter(const Field& f) {
    const uint16_t length = valueLength(f);
    uint16_t p = f.cursor;
    while (p < length && f.text[p] != ' ') {
        ++p;
    }
    while (p < length && f.text[p] == ' ') {
        ++p;
    }
    return p;
}

}  // namespace pcscreen::toolkit
