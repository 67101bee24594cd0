/*
 * Runs a dialog box: places it on the screen, draws it, and turns each key or click into a change
 * of value, a move of the focus or a pressed button. An event goes first to an open pick list,
 * then to an Alt hot letter, then to the part with the focus; what that part lets go of, the
 * dialog acts on itself. The Dialog holds all the state between steps, so beginDialog has to run
 * before the first draw or step. Drawing lays the box out again and thereby renews the cells that
 * clicks are tested against. editDialog wraps all this in a saved screen layer and an input loop.
 */
#include "include/pcscreen/dialog.h"

#include "include/pcscreen/cursor_shape.h"
#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/regions.h"
#include "include/pcscreen/text.h"
#include "toolkit/dialogs/dialog_parts.h"
#include "toolkit/mouse/clicks.h"
#include "toolkit/regions/box_place.h"

namespace pcscreen {

namespace {

using toolkit::hotLetter;
using toolkit::isClick;
using toolkit::PartCells;
using toolkit::partCells;

constexpr uint8_t none = 0xFF;
constexpr int16_t choiceRows = 8;

// A field or list part with a null pointer never takes the focus, which is why the code that steps
// the focused part uses part.field and part.list without a test.
bool takesFocus(const DialogPart& part) {
    return part.kind != PartKind::label && !part.readOnly &&
           (part.kind != PartKind::field || part.field != nullptr) &&
           (part.kind != PartKind::list || part.list != nullptr);
}

// The box's place on today's screen; the fields and lists follow it.
void layOut(Dialog& d) {
    // The geometry is read afresh at each call, so a box follows a change of screen size at its
    // next draw.
    const ScreenGeometry g = screenGeometry();
    d.boxTop = toolkit::placeOrCentre(d.top, d.height, g.rows);
    d.boxLeft = toolkit::placeOrCentre(d.left, d.width, g.columns);
    for (uint8_t i = 0; i < d.count; ++i) {
        DialogPart& part = d.parts[i];
        if (part.kind == PartKind::field && part.field != nullptr) {
            // A field gets the box's corner as its origin and keeps its own row and column
            // relative to it; a list has no origin and gets finished screen cells instead.
            part.field->originRow = d.boxTop;
            part.field->originColumn = d.boxLeft;
            part.field->row = part.row;
            part.field->column = part.column;
        } else if (part.kind == PartKind::list && part.list != nullptr) {
            const PartCells c = partCells(d, part);
            part.list->top = c.top;
            part.list->left = c.left;
            part.list->bottom = c.bottom;
            part.list->right = c.right;
        }
    }
    // The layer is larger than the box by one row above and below and two columns at each side: a
    // box 10 high at row 5 fills rows 5 to 14, its layer 4 to 15.
    d.layer.top = static_cast<int16_t>(d.boxTop - 1);
    d.layer.left = static_cast<int16_t>(d.boxLeft - 2);
    d.layer.bottom = static_cast<int16_t>(d.boxTop + d.height);
    d.layer.right = static_cast<int16_t>(d.boxLeft + d.width + 1);
}

void moveFocus(Dialog& d, int16_t by) {
    for (uint8_t tried = 0; tried < d.count; ++tried) {
        // Adding the count first keeps the sum from going negative: from part 0 of 5, a step of -1
        // gives (0 + 5 - 1) % 5 = 4. When no part takes the focus, the loop stops after one full
        // round, back where it began.
        d.focus = static_cast<uint8_t>((d.focus + d.count + by) % d.count);
        if (takesFocus(d.parts[d.focus])) {
            break;
        }
    }
}

// Unlike moveFocus, this also sends a field back to its first character. The index must be a part
// whose field, if it is one, is not null.
void focusOn(Dialog& d, uint8_t index) {
    d.focus = index;
    if (d.parts[index].kind == PartKind::field) {
        d.parts[index].field->cursor = 0;
        d.parts[index].field->scroll = 0;
    }
}

// Restores the copies that beginField saved. Fields without an original keep what was typed, and
// check boxes, radio buttons and lists keep their changes even on cancel.
void putAllBack(Dialog& d) {
    for (uint8_t i = 0; i < d.count; ++i) {
        Field* f = d.parts[i].kind == PartKind::field ? d.parts[i].field : nullptr;
        if (f != nullptr && f->original != nullptr && f->text != nullptr) {
            copyText(f->text, f->size, f->original);
        }
    }
}

// The first match in part order wins, and a read-only button is passed over, so Enter or Esc can't
// press it.
uint8_t findButton(const Dialog& d, bool cancel) {
    for (uint8_t i = 0; i < d.count; ++i) {
        const DialogPart& part = d.parts[i];
        if (part.kind == PartKind::button && !part.readOnly &&
            (cancel ? part.isCancel : part.isDefault)) {
            return i;
        }
    }
    return none;
}

// Cancel skips the checks, so a dialog with a bad value can still be left. Any other button needs
// every field to pass, and a refusal leaves d.pressed as it was. An index of none, from findButton
// without a match, is ignored.
StepResult press(Dialog& d, uint8_t index, int16_t key) {
    if (index == none) {
        return {StepOutcome::ignored, key};
    }
    if (d.parts[index].isCancel) {
        putAllBack(d);
    } else {
        const char* refusal = checkDialog(d);
        if (refusal != nullptr) {
            return {StepOutcome::refused, key, refusal};
        }
    }
    d.pressed = index;
    return {StepOutcome::finished, key};
}

// Space, a hot letter or a click on a part that is not a field or a list.
StepResult activate(Dialog& d, uint8_t index, int16_t key) {
    DialogPart& part = d.parts[index];
    switch (part.kind) {
    case PartKind::checkBox:
        if (part.checked != nullptr) {
            *part.checked = !*part.checked;
        }
        return {StepOutcome::taken, key};
    case PartKind::radioButton:
        if (part.group != nullptr) {
            *part.group = part.value;
        }
        return {StepOutcome::taken, key};
    case PartKind::button:
        return press(d, index, key);
    default:
        return {StepOutcome::taken, key};
    }
}

// The part a hot letter names: a label's is the part after it that takes the focus.
uint8_t partWithHotLetter(const Dialog& d, char letter) {
    // The inner loop starts at the match itself, so a button finds itself, while a label "~Name"
    // at 0 followed by a field at 1 gives 1 for 'N'. If nothing from there on takes the focus, the
    // search goes on to a later part with the same letter.
    for (uint8_t i = 0; i < d.count; ++i) {
        if (hotLetter(d.parts[i].text) != letter) {
            continue;
        }
        for (uint8_t j = i; j < d.count; ++j) {
            if (takesFocus(d.parts[j])) {
                return j;
            }
        }
    }
    return none;
}

// The table's order carries the meaning: key::altC stands at index 2, and 'A' + 2 is 'C'. Any
// other key gives 0, which the caller reads as no Alt letter.
char altLetter(int16_t key) {
    static constexpr int16_t alts[26] = {
        key::altA, key::altB, key::altC, key::altD, key::altE, key::altF, key::altG,
        key::altH, key::altI, key::altJ, key::altK, key::altL, key::altM, key::altN,
        key::altO, key::altP, key::altQ, key::altR, key::altS, key::altT, key::altU,
        key::altV, key::altW, key::altX, key::altY, key::altZ};
    for (uint8_t i = 0; i < 26; ++i) {
        if (alts[i] == key) {
            return static_cast<char>('A' + i);
        }
    }
    return 0;
}

// A field or list only gets the focus; a check box, radio button or button is also worked at once,
// as if Space had been pressed on it.
StepResult goToHot(Dialog& d, uint8_t index, int16_t key) {
    focusOn(d, index);
    const PartKind kind = d.parts[index].kind;
    if (kind == PartKind::field || kind == PartKind::list) {
        return {StepOutcome::taken, key};
    }
    return activate(d, index, key);
}

// Bounds are inclusive. Labels and read-only parts don't count, and where two parts overlap the
// earlier one gets the click.
uint8_t partAt(const Dialog& d, const MouseEvent& e) {
    for (uint8_t i = 0; i < d.count; ++i) {
        const PartCells c = partCells(d, d.parts[i]);
        if (takesFocus(d.parts[i]) && e.row >= c.top && e.row <= c.bottom && e.column >= c.left &&
            e.column <= c.right) {
            return i;
        }
    }
    return none;
}

// What a key that a field or list ended on does to the dialog.
StepResult afterPart(Dialog& d, int16_t key) {
    switch (key) {
    case key::tab:
    case key::down:
        moveFocus(d, 1);
        return {StepOutcome::taken, key};
    case key::shiftTab:
    case key::up:
        moveFocus(d, -1);
        return {StepOutcome::taken, key};
    case key::enter:
        return press(d, findButton(d, false), key);
    case key::esc:
        return press(d, findButton(d, true), key);
    default:
        return {StepOutcome::ignored, key};
    }
}

// A choice field's values, as its pick list shows them.
void choiceItem(void* field, uint16_t index, char* buffer, uint16_t size) {
    copyText(buffer, size, static_cast<const Field*>(field)->choices->values[index]);
}

// The pick list below the field (above it when the screen has no room below).
void layOutChoices(Dialog& d) {
    // Uses d.choosing and the field's origin, so the first must be set and the second laid out by
    // layOut before this runs.
    const Field& f = *d.parts[d.choosing].field;
    const ScreenGeometry g = screenGeometry();
    uint16_t widest = 1;
    const ChoiceList& choices = *f.choices;
    for (uint8_t i = 0; i < choices.count; ++i) {
        const uint16_t n = textLength(choices.values[i]);
        widest = n > widest ? n : widest;
    }
    const int16_t rows = choices.count < choiceRows ? choices.count : choiceRows;
    const int16_t row = static_cast<int16_t>(f.originRow + f.row);
    PickList& l = d.choices;
    l.top = static_cast<int16_t>(row + 1);
    // The list takes its rows plus two for the frame. On 25 rows, a field on row 20 with 8 choices
    // would need rows 21 to 30, so the top becomes 20 - 8 - 2 = 10 and the bottom 19, just above
    // the field.
    if (l.top + rows + 1 >= g.rows) {
        l.top = static_cast<int16_t>(row - rows - 2);
    }
    l.left = static_cast<int16_t>(f.originColumn + f.column);
    l.bottom = static_cast<int16_t>(l.top + rows + 1);
    l.right = static_cast<int16_t>(l.left + widest + 1);
    d.choiceLayer.top = static_cast<int16_t>(l.top - 1);
    d.choiceLayer.left = static_cast<int16_t>(l.left - 2);
    d.choiceLayer.bottom = static_cast<int16_t>(l.bottom + 1);
    d.choiceLayer.right = static_cast<int16_t>(l.right + 2);
}

void drawChoices(void* dialog) {
    Dialog& d = *static_cast<Dialog*>(dialog);
    // The box goes first, since the list's place is worked out from the origin that layOut gives
    // the field.
    layOut(d);
    layOutChoices(d);
    drawList(d.choices);
}

StepResult openChoices(Dialog& d, int16_t key) {
    Field& f = *d.parts[d.focus].field;
    if (f.choices == nullptr || f.choices->count == 0 || d.choiceCells == nullptr) {
        return {StepOutcome::ignored, key};
    }
    // Set before layOutChoices, which finds the field through it. From here on stepDialog sends
    // every key and click to the list, so a failed push has to set it back to none.
    d.choosing = d.focus;
    d.choices = PickList();
    d.choices.attribute = d.attribute;
    d.choices.barAttribute = d.focusAttribute;
    d.choices.item = choiceItem;
    d.choices.typing = listTyping;
    d.choices.mouse = listMouse;
    d.choices.context = &f;
    beginList(d.choices, f.choices->count);
    for (uint8_t i = 0; i < f.choices->count; ++i) {
        // The list opens on the value the field holds, whatever its case; a text that matches no
        // choice leaves the highlight where beginList put it.
        if (compareTextIgnoringCase(f.text, f.choices->values[i]) == 0) {
            d.choices.highlight = i;
        }
    }
    layOutChoices(d);
    d.choiceLayer.draw = drawChoices;
    d.choiceLayer.context = &d;
    d.choiceLayer.buffer = d.choiceCells;
    d.choiceLayer.bufferCells = d.choiceCellCount;
    if (pushLayer(d.choiceLayer) == 0) {
        d.choosing = none;
        return {StepOutcome::ignored, key};
    }
    return {StepOutcome::taken, key};
}

StepResult stepChoices(Dialog& d, const Event& e) {
    const StepResult r = stepList(d.choices, e);
    if (r.outcome != StepOutcome::finished) {
        // An event the open list has no use for is reported as taken, so it doesn't reach the
        // dialog or its caller while the list is up.
        return {r.outcome == StepOutcome::ignored ? StepOutcome::taken : r.outcome, r.key};
    }
    Field& f = *d.parts[d.choosing].field;
    // Only Enter copies the choice; any other key that finishes the list closes it with the field
    // unchanged. Cursor and scroll go back to 0 because the new text may be shorter than the old
    // position.
    if (r.key == key::enter) {
        copyText(f.text, f.size, f.choices->values[d.choices.highlight]);
        f.cursor = 0;
        f.scroll = 0;
    }
    d.choosing = none;
    popLayer(d.choiceLayer);
    return {StepOutcome::taken, r.key};
}

// The event for the part with the focus. letGo: the part had no use for it (a field or list
// that ended on its key, a key or click a check box or button does not take), and the dialog
// acts on it.
StepResult stepFocused(Dialog& d, const Event& e, bool& letGo) {
    DialogPart& part = d.parts[d.focus];
    letGo = false;
    if (part.kind == PartKind::field) {
        const bool choice = part.field->kind == &choiceKind;
        if (choice && e.kind == EventKind::key && e.key == key::f2) {
            return openChoices(d, e.key);
        }
        // The field runs its checks when it is left, and a refusal is not a finish, so letGo stays
        // false and the focus remains on the bad value. A click the choice field takes opens its
        // list.
        const StepResult r = stepField(*part.field, e);
        if (choice && r.outcome == StepOutcome::taken && e.kind == EventKind::mouse) {
            return openChoices(d, 0);
        }
        letGo = r.outcome == StepOutcome::finished;
        return r;
    }
    if (part.kind == PartKind::list) {
        const StepResult r = stepList(*part.list, e);
        letGo = r.outcome == StepOutcome::finished || r.outcome == StepOutcome::ignored;
        return {r.outcome, e.kind == EventKind::key ? e.key : r.key};
    }
    if (e.kind == EventKind::key) {
        if (e.key == ' ') {
            return activate(d, d.focus, e.key);
        }
        if (part.kind == PartKind::button && e.key == key::enter) {
            return press(d, d.focus, e.key);
        }
        // A plain letter works as a hot letter only here, on a check box or button; in a field or
        // list the same key belongs to the part, and Alt is needed.
        if (e.key > ' ' && e.key <= 255) {
            const uint8_t hot = partWithHotLetter(d, upperCase(static_cast<char>(e.key)));
            if (hot != none) {
                return goToHot(d, hot, e.key);
            }
        }
    }
    letGo = true;
    return {StepOutcome::ignored, e.key};
}

// A key or click that the part with the focus let go of.
StepResult letGoOf(Dialog& d, const Event& e) {
    if (e.kind == EventKind::key) {
        return afterPart(d, e.key);
    }
    const uint8_t target = isClick(e.mouse) ? partAt(d, e.mouse) : none;
    if (target == none) {
        return {StepOutcome::ignored, 0};
    }
    // focusOn sets a field's scroll to 0 before the same click is passed on, so the clicked column
    // is counted from the start of the text. The inner letGo is dropped, so one click is never
    // handled twice.
    focusOn(d, target);
    const PartKind kind = d.parts[target].kind;
    if (kind == PartKind::field || kind == PartKind::list) {
        bool letGo = false;
        return stepFocused(d, e, letGo);
    }
    return activate(d, target, 0);
}

}  // namespace

void beginDialog(Dialog& d) {
    for (uint8_t i = 0; i < d.count; ++i) {
        if (d.parts[i].kind == PartKind::field && d.parts[i].field != nullptr) {
            // Saves each field's starting value where it has room for one; cancel and restore go
            // back to this copy.
            beginField(*d.parts[i].field);
        }
    }
    d.pressed = -1;
    d.message = nullptr;
    d.choosing = none;
    d.focus = 0;
    if (d.count > 0 && !takesFocus(d.parts[0])) {
        moveFocus(d, 1);
    }
}

void drawDialog(Dialog& d) {
    layOut(d);
    const int16_t bottom = static_cast<int16_t>(d.boxTop + d.height - 1);
    {
        const MousePointerHidden hidden;
        drawTitledBox(d.boxTop, d.boxLeft, bottom, static_cast<int16_t>(d.boxLeft + d.width - 1),
                      d.title, d.attribute);
        // The message row is the last one inside the frame, with two columns kept free at each
        // side, so a box 5 wide leaves one cell. Parts are drawn after it and cover it where they
        // share the row.
        if (d.height > 2 && d.width > 4) {
            writeField(static_cast<int16_t>(bottom - 1), static_cast<int16_t>(d.boxLeft + 2),
                       d.message != nullptr ? d.message : "", d.messageAttribute,
                       static_cast<int16_t>(d.width - 4), 0, 1);
        }
        for (uint8_t i = 0; i < d.count; ++i) {
            const DialogPart& part = d.parts[i];
            if (part.kind != PartKind::field && part.kind != PartKind::list) {
                toolkit::drawPart(d, part, i == d.focus);
            }
        }
    }
    bool cursor = false;
    for (uint8_t i = 0; i < d.count; ++i) {
        DialogPart& part = d.parts[i];
        if (part.kind == PartKind::list && part.list != nullptr) {
            drawList(*part.list);
        } else if (part.kind == PartKind::field && part.field != nullptr && i != d.focus) {
            drawField(*part.field);
        }
    }
    // The focused field comes after all the others because drawField also moves the screen's
    // cursor, and the last call decides where it stands. An open pick list is drawn on top, and
    // then the cursor is hidden.
    if (d.count > 0 && d.parts[d.focus].kind == PartKind::field) {
        drawField(*d.parts[d.focus].field);
        cursor = true;
    }
    if (d.choosing != none) {
        layOutChoices(d);
        drawList(d.choices);
        cursor = false;
    }
    if (!cursor) {
        setCursorShape(CursorShape::hidden);
    }
}

// Stops at the first field that fails, in part order, and moves the focus there, so the message
// drawn belongs to the field the cursor is in.
const char* checkDialog(Dialog& d) {
    for (uint8_t i = 0; i < d.count; ++i) {
        if (d.parts[i].kind != PartKind::field || d.parts[i].field == nullptr) {
            continue;
        }
        const char* refusal = checkField(*d.parts[i].field);
        if (refusal != nullptr) {
            focusOn(d, i);
            d.message = refusal;
            return refusal;
        }
    }
    d.message = nullptr;
    return nullptr;
}

StepResult stepDialog(Dialog& d, const Event& e) {
    if (d.count == 0 || (e.kind != EventKind::key && e.kind != EventKind::mouse)) {
        return {StepOutcome::ignored, e.key};
    }
    if (d.choosing != none) {
        return stepChoices(d, e);
    }
    // Alt letters are looked up before the focused part sees the key, so they work from inside a
    // field. An Alt key that names no part goes on to that part as usual.
    const char alt = e.kind == EventKind::key ? altLetter(e.key) : 0;
    const uint8_t hot = alt != 0 ? partWithHotLetter(d, alt) : none;
    bool letGo = false;
    StepResult r = hot != none ? goToHot(d, hot, e.key) : stepFocused(d, e, letGo);
    if (letGo) {
        r = letGoOf(d, e);
    }
    if (r.outcome != StepOutcome::ignored) {
        d.message = r.message;  // a step taken clears a refusal's message
    }
    return r;
}

// Lays out a scratch dialog with only the place and size, so the real one and its fields and lists
// are not moved. The result counts the margin around the box too.
uint16_t dialogCells(const Dialog& d) {
    Dialog laid;
    laid.top = d.top;
    laid.left = d.left;
    laid.height = d.height;
    laid.width = d.width;
    layOut(laid);
    return regionCells(laid.layer.top, laid.layer.left, laid.layer.bottom, laid.layer.right);
}

namespace {

void drawLayer(void* dialog) {
    drawDialog(*static_cast<Dialog*>(dialog));
}

StepResult stepOne(void* dialog, const Event& event) {
    return stepDialog(*static_cast<Dialog*>(dialog), event);
}

}  // namespace

StepResult editDialog(Dialog& d, const InputSource& input, ScreenCell* buffer,
                      uint16_t bufferCells) {
    beginDialog(d);
    // The layer's rectangle comes from layOut, so this has to precede pushLayer.
    layOut(d);
    d.layer.draw = drawLayer;
    d.layer.context = &d;
    d.layer.buffer = buffer;
    d.layer.bufferCells = bufferCells;
    // Without a layer nothing is run: the caller gets a refusal with key 0, though the fields have
    // already been begun.
    if (pushLayer(d.layer) == 0) {
        return {StepOutcome::refused, 0};
    }
    const StepResult result = run({&d, drawLayer, stepOne}, input);
    // The loop can end with the pick list still open. Its layer was pushed last, so it must come
    // off before the dialog's own.
    if (d.choosing != none) {
        popLayer(d.choiceLayer);
        d.choosing = none;
    }
    popLayer(d.layer);
    return result;
}

}  // namespace pcscreen
