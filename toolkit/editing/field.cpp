/*
 * Edits one line of text in the caller's buffer, either freely or inside a template (the picture)
 * whose fixed positions the cursor skips. A key is looked up in the field's own key table first,
 * and only an unbound one is typed as a character. Edits and cursor moves end in settle, which
 * keeps the cursor on a position it may take and scrolls it into view. beginField must come first:
 * it fits the text to the template and saves the copy that restore goes back to.
 */
#include "include/pcscreen/field.h"

#include "include/pcscreen/cursor_shape.h"
#include "include/pcscreen/events.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/text.h"
#include "toolkit/editing/field_text.h"

namespace pcscreen {

namespace {

using namespace toolkit;

constexpr uint8_t space = ' ';

// The first entry for a key wins; a field without a table has no editing keys at all, only typing.
bool findRequest(const Field& f, int16_t key, EditRequest& request) {
    for (uint8_t i = 0; f.keys != nullptr && i < f.keyCount; ++i) {
        if (f.keys[i].key == key) {
            request = f.keys[i].request;
            return true;
        }
    }
    return false;
}

// The cursor on a position it may take, and the field scrolled so that it shows.
void settle(Field& f) {
    // The order matters: clamp, step to an editable position, then scroll to the result. With
    // width 10, scroll 0 and the cursor at 12, scroll becomes 3 and positions 3 to 12 show.
    const uint16_t last = lastPosition(f);
    if (f.cursor > last) {
        f.cursor = last;
    }
    f.cursor = editableFrom(f, f.cursor, true);
    if (f.cursor < f.scroll) {
        f.scroll = f.cursor;
    }
    if (f.width != 0 && f.cursor >= f.scroll + f.width) {
        f.scroll = static_cast<uint16_t>(f.cursor - f.width + 1);
    }
}

// Whether the character went in: a template's last position typed once is full, and a value
// that fills its room takes no more, so nothing typed is ever written over.
bool type(Field& f, uint8_t character) {
    if (f.kind != nullptr) {
        // The kind may change the character or turn it down with 0.
        character = f.kind->typed(f, character);
    }
    if (character == 0) {
        return false;
    }
    if (f.picture != nullptr) {
        const uint8_t c = accepted(f, f.cursor, character);
        if (c == 0 || f.full || f.cursor >= capacity(f)) {
            return false;
        }
        f.text[f.cursor] = static_cast<char>(c);
        // With five positions and the cursor on 4 there is no later one to go to, so the cursor
        // stays and full is set; without that flag the next key would overwrite the character just
        // typed.
        const uint16_t next = editableFrom(f, static_cast<uint16_t>(f.cursor + 1), true);
        if (next > f.cursor && next < capacity(f)) {
            f.cursor = next;
        } else {
            f.full = true;
        }
        return true;
    }
    const uint16_t length = valueLength(f);
    // Overwriting needs no room. Inserting, or adding at the end in either mode, does, and is
    // refused once the value fills its capacity.
    if (!f.insert && f.cursor < length) {
        f.text[f.cursor++] = static_cast<char>(character);
    } else if (length < capacity(f)) {
        insertAt(f, f.cursor++, character);
    } else {
        return false;
    }
    return true;
}

void deleteAt(Field& f) {
    // In a template the position is blanked and the rest stays in place; in free text the
    // characters after it close up.
    if (f.picture != nullptr) {
        f.text[f.cursor] = space;
    } else if (f.cursor < valueLength(f)) {
        removeAt(f, f.cursor);
    }
}

// Once full, the cursor stands on the last character, which Backspace takes.
void deleteBefore(Field& f, bool full) {
    if (f.picture == nullptr) {
        if (f.cursor > 0) {
            removeAt(f, --f.cursor);
        }
        return;
    }
    if (full) {
        deleteAt(f);
        return;
    }
    // Fixed characters are stepped over. If there is no editable position further left, nothing is
    // deleted.
    const uint16_t before = f.cursor == 0 ? 0 : editableFrom(f, f.cursor - 1, false);
    if (before < f.cursor) {
        f.cursor = before;
        f.text[before] = space;
    }
}

void clear(Field& f) {
    if (f.picture == nullptr) {
        f.text[0] = 0;
    } else {
        // Fixed characters stay. Position 0 may be one of them, and settle then moves the cursor
        // on.
        for (uint16_t p = 0; p < capacity(f); ++p) {
            if (editable(f, p)) {
                f.text[p] = space;
            }
        }
    }
    f.cursor = 0;
}

// The value through its checks: finished with the key, or refused with the message.
StepResult leave(Field& f, int16_t key) {
    const char* refusal = checkField(f);
    if (refusal != nullptr) {
        return {StepOutcome::refused, key, refusal};
    }
    return {StepOutcome::finished, key};
}

StepResult request(Field& f, EditRequest r, int16_t key) {
    // Any request ends the full state, but Backspace needs to know it was set, so the old value is
    // kept first.
    const bool full = f.full;
    f.full = false;
    switch (r) {
    case EditRequest::left:
        if (f.cursor > 0) {
            f.cursor = editableFrom(f, f.cursor - 1, false);
        }
        break;
    case EditRequest::right:
        if (f.cursor < lastPosition(f)) {
            const uint16_t next = editableFrom(f, f.cursor + 1, true);
            f.cursor = next > f.cursor ? next : f.cursor;
        }
        break;
    case EditRequest::home:
        f.cursor = 0;
        break;
    case EditRequest::end:
        f.cursor = lastPosition(f);
        break;
    case EditRequest::wordLeft:
        f.cursor = editableFrom(f, wordBefore(f), false);
        break;
    case EditRequest::wordRight:
        f.cursor = wordAfter(f);
        break;
    case EditRequest::deleteBefore:
        deleteBefore(f, full);
        break;
    case EditRequest::deleteAt:
        deleteAt(f);
        break;
    case EditRequest::clear:
        clear(f);
        break;
    case EditRequest::toggleInsert:
        f.insert = !f.insert;
        break;
    case EditRequest::restore:
        if (f.original != nullptr) {
            copyText(f.text, f.size, f.original);
        }
        f.cursor = 0;
        f.scroll = 0;
        // Restore finishes without running the checks, so a field can be given up even with a bad
        // value in it.
        return {StepOutcome::finished, key};
    case EditRequest::leave:
        return leave(f, key);
    }
    settle(f);
    return {StepOutcome::taken, key};
}

int16_t screenRow(const Field& f) {
    return static_cast<int16_t>(f.originRow + f.row);
}

int16_t screenColumn(const Field& f) {
    return static_cast<int16_t>(f.originColumn + f.column);
}

bool inside(const Field& f, const MouseEvent& e) {
    return e.row == screenRow(f) && e.column >= screenColumn(f) &&
           e.column < screenColumn(f) + f.width;
}

StepResult mouse(Field& f, const MouseEvent& e) {
    if (e.kind != MouseEventKind::click && e.kind != MouseEventKind::doubleClick) {
        return {StepOutcome::ignored, 0};
    }
    if (!inside(f, e)) {
        // A click elsewhere leaves the field, but only if the value passes its checks; otherwise
        // it is refused.
        return leave(f, 0);
    }
    // With scroll 3, a click on the field's fourth column gives 3 + 3 = 6. Beyond the text, settle
    // pulls the cursor back to the last position.
    f.cursor = static_cast<uint16_t>(f.scroll + (e.column - screenColumn(f)));
    f.full = false;
    settle(f);
    return {StepOutcome::taken, 0};
}

}  // namespace

void beginField(Field& f) {
    if (f.text == nullptr || f.size == 0) {
        return;
    }
    if (f.kind != nullptr && f.picture == nullptr) {
        f.picture = f.kind->picture;
    }
    if (f.picture != nullptr) {
        // The value takes the template's length: fixed characters in place, blanks where short.
        const uint16_t length = capacity(f);
        bool ended = false;
        for (uint16_t p = 0; p < length; ++p) {
            // Has to be read before the position is written, and stays true from the first 0 on,
            // because what lies behind the end is leftover. With '/' fixed at position 2 of 5,
            // "12" becomes "12/" and two blanks.
            ended = ended || f.text[p] == 0;
            if (!editable(f, p)) {
                f.text[p] = f.picture[p];
            } else if (ended) {
                f.text[p] = space;
            }
        }
        f.text[length] = 0;
        f.width = length;
    }
    if (f.original != nullptr) {
        // Copied after the template is filled in, so restore brings back a text that already fits
        // it.
        copyText(f.original, f.size, f.text);
    }
    f.cursor = 0;
    f.scroll = 0;
    f.full = false;
    settle(f);
}

void drawField(const Field& f) {
    if (f.text == nullptr) {
        return;
    }
    {
        const MousePointerHidden hidden;
        writeField(screenRow(f), screenColumn(f), f.text, f.attribute,
                   static_cast<int16_t>(f.width), static_cast<int16_t>(f.scroll), 1);
    }
    // Relies on settle having kept scroll <= cursor; otherwise the cursor would land left of the
    // field.
    setCursor(screenRow(f), static_cast<int16_t>(screenColumn(f) + (f.cursor - f.scroll)));
    // The half block marks insert mode; a template ignores that mode and so keeps the underline.
    setCursorShape(f.insert && f.picture == nullptr ? CursorShape::half : CursorShape::underline);
}

StepResult stepField(Field& f, const Event& event) {
    if (f.text == nullptr || f.size == 0) {
        return {StepOutcome::ignored, event.key};
    }
    if (event.kind == EventKind::mouse) {
        return mouse(f, event.mouse);
    }
    if (event.kind != EventKind::key) {
        return {StepOutcome::ignored, 0};
    }
    EditRequest r;
    // Bound keys come first, so a table can give even a printable character an editing job, and it
    // can then no longer be typed.
    if (findRequest(f, event.key, r)) {
        return request(f, r, event.key);
    }
    if (event.key >= space && event.key <= 255) {
        // A character that can't go in is refused rather than ignored, so the caller can tell it
        // from a key the field doesn't know.
        const bool typed = type(f, static_cast<uint8_t>(event.key));
        settle(f);
        return {typed ? StepOutcome::taken : StepOutcome::refused, event.key};
    }
    return {StepOutcome::ignored, event.key};
}

namespace {

void drawOne(void* field) {
    drawField(*static_cast<Field*>(field));
}

StepResult stepOne(void* field, const Event& event) {
    return stepField(*static_cast<Field*>(field), event);
}

}  // namespace

StepResult editField(Field& f, const InputSource& input) {
    beginField(f);
    return run({&f, drawOne, stepOne}, input);
}

}  // namespace pcscreen
