// The kinds of field other than numbers: upper case, dates and a choice from a list.
#include "toolkit/editing/field_kinds.h"
#include "include/pcscreen/field.h"
#include "include/pcscreen/text.h"
#include "include/pcscreen/values.h"
#include "toolkit/editing/field_text.h"

namespace pcscreen {

namespace toolkit {

// Leading blanks are skipped before the copy, so they use none of out's room; trailing ones are
// cut in out, which leaves the source text as it was.
void trimmedCopy(const char* text, char* out, uint16_t size) {
    while (*text == ' ') {
        ++text;
    }
    uint16_t n = copyText(out, size, text);
    while (n > 0 && out[n - 1] == ' ') {
        out[--n] = 0;
    }
}

bool isBlank(const Field& f) {
    for (uint16_t p = 0; f.text[p] != 0; ++p) {
        // The slashes of an untouched date are not editable and so do not count as typing; an
        // empty text is blank too.
        if (f.text[p] != ' ' && editable(f, p)) {
            return false;
        }
    }
    return true;
}

}  // namespace toolkit

namespace {

uint8_t capitals(const Field&, uint8_t c) {
    return static_cast<uint8_t>(upperCase(static_cast<char>(c)));
}

uint8_t anyCharacter(const Field&, uint8_t c) {
    return c;
}

const char* anyValue(Field&) {
    return nullptr;
}

const char* checkDate(Field& f) {
    Date date;
    // A blank date passes here. checkField still runs the field's validator afterwards, which can
    // refuse it.
    return toolkit::isBlank(f) || parseDate(f.text, date) != 0
               ? nullptr
               : "A date as DD/MM/YYYY that the calendar has.";
}

// The value in the choice's own spelling.
const char* checkChoice(Field& f) {
    if (toolkit::isBlank(f)) {
        return nullptr;
    }
    char value[128];
    toolkit::trimmedCopy(f.text, value, sizeof value);
    // Without a list the loop never runs, and whatever was typed is refused.
    for (uint8_t i = 0; f.choices != nullptr && i < f.choices->count; ++i) {
        if (compareTextIgnoringCase(value, f.choices->values[i]) == 0) {
            // Typing paris where the list has Paris leaves Paris in the field; a refused value
            // stays as typed.
            copyText(f.text, f.size, f.choices->values[i]);
            return nullptr;
        }
    }
    return "One of the list: F2 shows it.";
}

}  // namespace

const FieldKind upperCaseKind = {capitals, anyValue, nullptr};
const FieldKind dateKind = {anyCharacter, checkDate, "99/99/9999"};
const FieldKind choiceKind = {anyCharacter, checkChoice, nullptr};

}  // namespace pcscreen
