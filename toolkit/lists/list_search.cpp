#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/lists.h"
#include "toolkit/lists/list_cursor.h"
#include "toolkit/lists/list_layout.h"

namespace pcscreen {

namespace {

uint8_t lowerCase(uint8_t c) {
    return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c;
}

bool begins(const char* item, const char* text) {
    for (uint16_t i = 0; text[i] != 0; ++i) {
        if (lowerCase(static_cast<uint8_t>(item[i])) != lowerCase(static_cast<uint8_t>(text[i]))) {
            return false;
        }
    }
    return true;
}

// Whether the current item's first column, or with searchWords a word of its row, begins so.
bool startsWith(PickList& list, const char* text) {
    char item[toolkit::rowSize];
    if (!list.searchWords) {
        toolkit::columnText(list, list.highlight, 0, item, sizeof item);
        return begins(item, text);
    }
    if (!toolkit::rowAt(list, 0, item, sizeof item)) {
        return false;
    }
    for (uint16_t i = 0; item[i] != 0; ++i) {
        if (item[i] != ' ' && (i == 0 || item[i - 1] == ' ') && begins(item + i, text)) {
            return true;
        }
    }
    return false;
}

// Moves to the first item from the current one on (after it, when next) that starts with the
// text, round to the first item and on to the current one again; how far it moved in moved.
// False, and the current item as it was, when no item starts with it.
bool searchItems(PickList& list, const char* text, bool next, int32_t& moved) {
    moved = 0;
    if (!next && startsWith(list, text)) {
        return true;
    }
    int32_t ahead = 0;
    while (toolkit::skipBy(list, 1) == 1) {
        ++ahead;
        if (startsWith(list, text)) {
            moved = ahead;
            return true;
        }
    }
    // From the last item round to the first: the walk back says where the current one was.
    const int32_t start = -toolkit::skipBy(list, -toolkit::farthest) - ahead;
    for (int32_t at = 0; at <= start; ++at) {
        if (startsWith(list, text)) {
            moved = at - start;
            return true;
        }
        if (at < start) {
            toolkit::skipBy(list, 1);
        }
    }
    return false;
}

}  // namespace

StepOutcome listTyping(PickList& list, int16_t key) {
    uint8_t length = 0;
    while (list.search[length] != 0) {
        ++length;
    }
    if (key == key::backspace && length > 0) {
        list.search[length - 1] = 0;
        return StepOutcome::taken;
    }
    if (key < ' ' || key > 255 || (key == ' ' && length == 0) || length + 1 >= listSearchSize ||
        !toolkit::hasItems(list)) {
        return StepOutcome::ignored;
    }
    const auto character = static_cast<char>(key);
    const bool again = length == 1 && lowerCase(static_cast<uint8_t>(list.search[0])) ==
                                          lowerCase(static_cast<uint8_t>(character));
    char wanted[listSearchSize];
    uint8_t n = 0;
    for (; !again && n < length; ++n) {
        wanted[n] = list.search[n];
    }
    wanted[n++] = character;
    wanted[n] = 0;
    const int16_t before = list.barRow;
    int32_t by = 0;
    // A first letter goes on from the current item, or, searching words, looks at it first.
    const bool next = again || (length == 0 && !list.searchWords);
    if (!searchItems(list, wanted, next, by)) {
        return StepOutcome::ignored;
    }
    for (uint8_t i = 0; i <= n; ++i) {
        list.search[i] = wanted[i];
    }
    list.barRow = static_cast<int16_t>(list.barRow + by);
    toolkit::settleBar(list, toolkit::itemRows(list).count);
    if (by != list.barRow - before) {
        list.drawnBarRow = -1;
    }
    return StepOutcome::taken;
}

}  // namespace pcscreen
