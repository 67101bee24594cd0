/*
 * Works out how each dialog part looks and which cells it covers. Drawing and hit testing build on
 * the same prefixes and suffixes and both leave out the '~', so the cells a click is tested
 * against are those the part was drawn in. Places count from the box's corner, so the dialog must
 * be laid out first.
 */
#include "toolkit/dialogs/dialog_parts.h"

#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/text.h"

namespace pcscreen::toolkit {

namespace {

// The text as it shows: without its '~'.
uint16_t shownLength(const char* text) {
    uint16_t n = 0;
    for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
        n = static_cast<uint16_t>(n + (*p == '~' ? 0 : 1));
    }
    return n;
}

// What stands before a part's text: "[X] ", "(*) ", "[ " of a button.
const char* prefixOf(const DialogPart& part) {
    // A check box or radio button with no variable behind it shows as off.
    switch (part.kind) {
    case PartKind::checkBox:
        return part.checked != nullptr && *part.checked ? "[X] " : "[ ] ";
    case PartKind::radioButton:
        return part.group != nullptr && *part.group == part.value ? "(*) " : "( ) ";
    case PartKind::button:
        return "[ ";
    default:
        return "";
    }
}

const char* suffixOf(const DialogPart& part) {
    return part.kind == PartKind::button ? " ]" : "";
}

// The text at the cell, the letter after '~' in the hot attribute; the column after it.
int16_t writeHot(int16_t row, int16_t column, const char* text, int16_t attribute,
                 int16_t hotAttribute) {
    char one[2] = {0, 0};
    bool hot = false;
    for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
        if (*p == '~') {
            hot = true;
            continue;
        }
        one[0] = *p;
        // Prefixes and suffixes are written with both attributes the same, and a negative hot
        // attribute means the letter is not set apart.
        writeText(row, column, one, hot && hotAttribute >= 0 ? hotAttribute : attribute);
        hot = false;
        ++column;
    }
    return column;
}

}  // namespace

char hotLetter(const char* text) {
    for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
        // A '~' at the very end names no letter, so it gives 0 like a text without one.
        if (*p == '~' && p[1] != 0) {
            return upperCase(p[1]);
        }
    }
    return 0;
}

PartCells partCells(const Dialog& d, const DialogPart& part) {
    const int16_t top = static_cast<int16_t>(d.boxTop + part.row);
    const int16_t left = static_cast<int16_t>(d.boxLeft + part.column);
    switch (part.kind) {
    case PartKind::field: {
        const uint16_t width = part.field != nullptr ? part.field->width : 0;
        // A missing field has width 0, so right is left - 1 and no column falls inside.
        return {top, left, top, static_cast<int16_t>(left + width - 1)};
    }
    case PartKind::list:
        return {top, left, static_cast<int16_t>(top + part.height - 1),
                static_cast<int16_t>(left + part.width - 1)};
    default: {
        // A button "~OK" takes 2 + 2 + 2 = 6 cells: at column 10 of the box, columns 10 to 15.
        const uint16_t width = static_cast<uint16_t>(
            textLength(prefixOf(part)) + shownLength(part.text) + textLength(suffixOf(part)));
        return {top, left, top, static_cast<int16_t>(left + width - 1)};
    }
    }
}

void drawPart(const Dialog& d, const DialogPart& part, bool focused) {
    const int16_t row = static_cast<int16_t>(d.boxTop + part.row);
    // With the focus, the hot letter takes the focus attribute too, so the part shows as one even
    // bar.
    const int16_t attribute = focused ? d.focusAttribute : d.attribute;
    const int16_t hot = focused ? d.focusAttribute : d.hotAttribute;
    int16_t column = static_cast<int16_t>(d.boxLeft + part.column);
    column = writeHot(row, column, prefixOf(part), attribute, attribute);
    column = writeHot(row, column, part.text, attribute, hot);
    writeHot(row, column, suffixOf(part), attribute, attribute);
}

}  // namespace pcscreen::toolkit
