// Dialogs of parts driven by tables of key scripts: the focus moved by Tab, Shift-Tab, clicks and
// hot letters past read-only parts, check boxes and radio buttons, the default and cancel buttons,
// accept stopping on the first field that fails with its message shown, and a choice field's pick
// list; the dialog as the screen shows it. The question's buttons by keys, as a step form.
#include <pcscreen/dialog.h>
#include <pcscreen/key_codes.h>
#include <pcscreen/popups.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/toolkit_fixture.h"
#include "tests/toolkit_script.h"

namespace pcscreen {
namespace {

using testing_support::clickEvent;
using testing_support::keyEvent;
using testing_support::Rows;

// Used both by the kind field's choices and by roomItem, and the order counts: Flat is index 0,
// and one Down from it reaches House at 1. Both uses write the count 3 out, so a new room means
// changing them too.
const char* const rooms[] = {"Flat", "House", "Studio"};

// The parts: 0 label, 1 name field, 2 label, 3 rent field, 4 kind field (a choice), 5 read-only
// field, 6 check box, 7 and 8 radio buttons, 9 OK (default), 10 Cancel.
class Dialogs : public testing_support::ToolkitTest {
protected:
    // Runs before each test and again for each row of KeyScripts, so it has to set anew whatever a
    // script can change: texts, flags, fields and, through beginDialog, the dialog's own state.
    // The base call comes first because it replaces the virtual PC and resets the library's
    // records.
    void SetUp() override {
        ToolkitTest::SetUp();
        std::strcpy(name, "Ada");
        std::strcpy(rent, "950");
        std::strcpy(kind, "Flat");
        std::strcpy(note, "kept");
        furnished = false;
        floor = 0;
        setField(nameField, name, nameBefore, 12);
        // A validator answers null to let the value pass, or else the message to show, so an empty
        // name is refused.
        nameField.validator = [](const char* value, void*) {
            return value[0] == 0 ? "A name, please." : static_cast<const char*>(nullptr);
        };
        // Nine cells hold the longest amount, 99999.99, which has eight characters, and leave one
        // for the cursor after it.
        setField(rentField, rent, rentBefore, 9);
        rentField.kind = &moneyKind;
        rentField.range = &rentRange;
        setField(kindField, kind, kindBefore, 8);
        kindField.kind = &choiceKind;
        kindField.choices = &roomList;
        setField(noteField, note, noteBefore, 8);
        parts[0] = label(2, 2, "~Name");
        parts[1] = fieldPart(2, 10, nameField);
        parts[2] = label(3, 2, "~Rent");
        parts[3] = fieldPart(3, 10, rentField);
        parts[4] = fieldPart(4, 10, kindField);
        parts[5] = fieldPart(5, 10, noteField);
        // Keeps part 5 out of the focus order: Tab goes from the kind field at 4 straight to 6.
        parts[5].readOnly = true;
        parts[6].kind = PartKind::checkBox;
        parts[6].row = 6;
        parts[6].column = 2;
        parts[6].text = "~Furnished";
        parts[6].checked = &furnished;
        // Both buttons share floor and differ in value: part 7 at column 2 stands for 0, part 8 at
        // column 16 for 1. Picking one writes its value to floor, which unmarks the other.
        for (uint8_t i = 0; i < 2; ++i) {
            DialogPart& r = parts[7 + i];
            r.kind = PartKind::radioButton;
            r.row = 7;
            r.column = static_cast<int16_t>(2 + 14 * i);
            r.text = i == 0 ? "~Ground" : "~Upper";
            r.group = &floor;
            r.value = i;
        }
        parts[9] = button(9, 8, "~OK");
        parts[9].isDefault = true;
        parts[10] = button(9, 16, "~Cancel");
        parts[10].isCancel = true;
        dialog.parts = parts;
        dialog.count = 11;
        // Parts are placed from the dialog's corner, while clicks name screen cells. OK at 9, 8
        // therefore lies at 11, 18 on the screen, and a click at 11, 19 hits its second cell.
        dialog.top = 2;
        dialog.left = 10;
        dialog.height = 12;
        dialog.width = 40;
        dialog.title = "Let";
        dialog.attribute = 0x1F;
        dialog.choiceCells = choiceCells;
        dialog.choiceCellCount = sizeof choiceCells / sizeof choiceCells[0];
        // Comes last because it starts from finished parts and fields. KeyScripts uses the same
        // dialog for each case and counts on this call to put the focus back on part 1 and pressed
        // back to -1.
        beginDialog(dialog);
    }

    // The fresh Field drops the validator, kind and range of an earlier use, so those have to be
    // set after this call. The size of 16 must match the arrays behind text and before, since
    // their lengths can't be seen through the pointers.
    static void setField(Field& f, char* text, char* before, uint16_t width) {
        f = Field();
        f.width = width;
        f.text = text;
        f.size = 16;
        f.original = before;
        f.attribute = 0x70;
    }
    // Leaves kind at its default, which stands for a label; button builds on this and then sets a
    // kind of its own.
    static DialogPart label(int16_t row, int16_t column, const char* text) {
        DialogPart p;
        p.row = row;
        p.column = column;
        p.text = text;
        return p;
    }
    // Keeps the address of f, so the field has to live as long as the dialog uses the part.
    static DialogPart fieldPart(int16_t row, int16_t column, Field& f) {
        DialogPart p;
        p.kind = PartKind::field;
        p.row = row;
        p.column = column;
        p.field = &f;
        return p;
    }
    static DialogPart button(int16_t row, int16_t column, const char* text) {
        DialogPart p = label(row, column, text);
        p.kind = PartKind::button;
        return p;
    }

    // Draws after each event, so the screen agrees with the dialog's state when a test reads
    // either. The result is the last event's alone: an earlier refusal has to be looked for in the
    // dialog itself.
    StepResult step(const std::vector<Event>& events) {
        StepResult r;
        for (const Event& e : events) {
            r = stepDialog(dialog, e);
            drawDialog(dialog);
        }
        return r;
    }

    char name[16], nameBefore[16], rent[16], rentBefore[16], kind[16], kindBefore[16], note[16],
        noteBefore[16];
    bool furnished = false;
    uint8_t floor = 0;
    Field nameField, rentField, kindField, noteField;
    // The bounds count hundredths: 50 is 5000 and too low, 950 is 95000 and passes. The upper
    // bound is more than an 8.2 amount can hold, so the format sets the real limit, 99999.99.
    const NumberRange rentRange{{8, 2}, 10000, 2147483647};  // 100.00 at least
    const ChoiceList roomList{rooms, 3};
    DialogPart parts[11];
    Dialog dialog;
    ScreenCell choiceCells[200];
};

TEST_F(Dialogs, KeyScripts) {
    using namespace key;
    struct Case {
        const char* name;
        std::vector<Event> script;
        uint8_t focus;
        StepOutcome last;
        // The index in parts of the button that ended the dialog, or -1 while none has.
        int16_t pressed;
        const char* wantName;
        // Tells whether the rent was checked: leaving its field or accepting the dialog rewrites
        // 950 as 950.00, while a cancel, or just arriving at the field, leaves 950.
        const char* wantRent;
    };
    const Event tabKey = keyEvent(tab);
    // The focus starts on part 1, so three Tabs go to 3, 4 and 6. A plain letter is text while a
    // field has the focus, as with x, but a hot letter once the check box has it, as with c.
    const Case cases[] = {
        {"Tab passes the read-only field",
         {tabKey, tabKey, tabKey},
         6,
         StepOutcome::taken,
         -1,
         "Ada",
         "950.00"},
        {"Shift-Tab from the first wraps to Cancel",
         {keyEvent(shiftTab)},
         10,
         StepOutcome::taken,
         -1,
         "Ada",
         "950"},
        {"Alt and a label's letter goes to its field",
         {keyEvent(altR)},
         3,
         StepOutcome::taken,
         -1,
         "Ada",
         "950"},
        {"Enter in a field presses the default button",
         {keyEvent('x'), keyEvent(enter)},
         1,
         StepOutcome::finished,
         9,
         "xAda",
         "950.00"},
        {"the letter on a button presses it",
         {keyEvent(altF), keyEvent('c')},
         10,
         StepOutcome::finished,
         10,
         "Ada",
         "950"},
        {"Esc puts every value back",
         {keyEvent('Q'), tabKey, keyEvent('1'), keyEvent(esc)},
         3,
         StepOutcome::finished,
         10,
         "Ada",
         "950"},
        {"a click on the OK button",
         {clickEvent(11, 19)},
         9,
         StepOutcome::finished,
         9,
         "Ada",
         "950.00"},
        {"a click on a read-only field is nothing",
         {clickEvent(7, 21)},
         1,
         StepOutcome::ignored,
         -1,
         "Ada",
         "950"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has called this just once for the whole test; calling it again keeps
        // one script's values and focus from reaching the next.
        SetUp();
        const StepResult r = step(c.script);
        EXPECT_EQ(dialog.focus, c.focus);
        EXPECT_EQ(r.outcome, c.last);
        EXPECT_EQ(dialog.pressed, c.pressed);
        EXPECT_STREQ(name, c.wantName);
        EXPECT_STREQ(rent, c.wantRent);
    }
}

TEST_F(Dialogs, CheckBoxesAndRadioButtons) {
    // Alt-F moves the focus to part 6 as well as toggling it, which is why the first Space works
    // on the check box. The two Tabs then stop at 7 and 8, and the last Space picks Upper.
    step({keyEvent(key::altF), keyEvent(' '), keyEvent(key::tab), keyEvent(key::tab),
          keyEvent(' ')});
    EXPECT_FALSE(furnished) << "Alt-F toggled it, Space toggled it back";
    EXPECT_EQ(floor, 1);
    // The check box at 6, 2 in the dialog is at 8, 12 on the screen. The click leaves the focus
    // there, so a plain g picks Ground without Alt.
    step({clickEvent(8, 12), keyEvent('g')});
    EXPECT_TRUE(furnished);
    EXPECT_EQ(floor, 0);
}

TEST_F(Dialogs, AcceptStopsOnTheFirstFieldThatFails) {
    // The rent is below its minimum and the name empty: the name, first, takes the focus.
    std::strcpy(rent, "50");
    step({keyEvent(key::ctrlY), keyEvent(key::tab), keyEvent(key::altO)});
    EXPECT_EQ(dialog.pressed, -1);
    EXPECT_EQ(dialog.focus, 1);
    EXPECT_STREQ(dialog.message, "A name, please.");
    // Screen row 12 is the dialog's row 10, just above its bottom border, where the message is
    // shown.
    EXPECT_EQ(trimmedRows(12, 1)[0], "          │ A name, please.                      │");
    // Named, the rent is next; never visited, it is checked all the same.
    const StepResult r = step({keyEvent('B'), keyEvent(key::pageDown), keyEvent(key::enter)});
    EXPECT_EQ(r.outcome, StepOutcome::refused);
    EXPECT_EQ(dialog.focus, 3);
    EXPECT_STREQ(r.message, "Pounds and pence from 100.00 to 99999.99.");
    // The refusal left the focus on the rent, so these keys edit it without a Tab. 120 is 12000
    // hundredths, above the minimum, and this time Enter gets through to OK.
    step({keyEvent(key::ctrlY), keyEvent('1'), keyEvent('2'), keyEvent('0'), keyEvent(key::enter)});
    EXPECT_EQ(dialog.pressed, 9);
    EXPECT_STREQ(rent, "120.00");
    EXPECT_EQ(dialog.message, nullptr);
}

TEST_F(Dialogs, AChoiceFieldOpensItsValuesOnF2OrAClick) {
    step({keyEvent(key::tab), keyEvent(key::tab), keyEvent(key::f2)});
    // While a list is open, choosing holds the index of the part it belongs to; 0xFF means that
    // none is.
    ASSERT_EQ(dialog.choosing, 4);
    // The field is at 6, 20 on the screen, and its list opens on the row below from the same
    // column. It covers columns 20 to 27, which cuts Furnished and Ground short and hides the
    // start of Upper's mark.
    EXPECT_EQ(trimmedRows(7, 3), (Rows{"          │         ┌──────┐                     │",
                                       "          │ [ ] Furn│Flat  │                     │",
                                       "          │ (*) Grou│House │) Upper              │"}));
    // The list takes the keys while it is open, so this Enter picks House and doesn't press OK.
    step({keyEvent(key::down), keyEvent(key::enter)});
    EXPECT_EQ(dialog.choosing, 0xFF);
    EXPECT_STREQ(kind, "House");
    step({clickEvent(6, 21)});
    ASSERT_EQ(dialog.choosing, 4);
    step({keyEvent(key::esc)});
    EXPECT_STREQ(kind, "House") << "Esc leaves the value";
    EXPECT_EQ(dialog.pressed, -1) << "Esc in the list is the list's";
}

TEST_F(Dialogs, TheDialogOnTheScreen) {
    // With 25 rows and 80 columns, a dialog of 12 by 40 lands at row (25 - 12) / 2 = 6 and column
    // (80 - 40) / 2 = 20.
    dialog.top = -1;  // centred
    dialog.left = -1;
    drawDialog(dialog);
    EXPECT_EQ(trimmedRows(6, 11),
              (Rows{"                    ┌─────────────────Let──────────────────┐",
                    "                    │                                      │",
                    "                    │ Name    Ada                          │",
                    "                    │ Rent    950                          │",
                    "                    │         Flat                         │",
                    "                    │         kept                         │",
                    "                    │ [ ] Furnished                        │",
                    "                    │ (*) Ground    ( ) Upper              │",
                    "                    │                                      │",
                    "                    │       [ OK ]  [ Cancel ]             │",
                    "                    │                                      │"}));
    // The name field has the focus with its cursor at the start: row 6 + 2 and column 20 + 10.
    EXPECT_EQ(pc().cursorRow(0), 8);
    EXPECT_EQ(pc().cursorCol(0), 30);
}

// Writes the text of one list row into the list's buffer, cut to size. The index isn't checked, so
// the list's count must not exceed the number of rooms.
void roomItem(void*, uint16_t index, char* buffer, uint16_t size) {
    std::snprintf(buffer, size, "%s", rooms[index]);
}

TEST_F(Dialogs, AListPartTakesTheFocusAndItsKeys) {
    PickList list;
    list.item = roomItem;
    list.mouse = listMouse;
    beginList(list, 3);
    DialogPart listParts[3];
    listParts[0] = fieldPart(2, 2, nameField);
    listParts[1].kind = PartKind::list;
    listParts[1].row = 3;
    listParts[1].column = 2;
    // The frame takes two rows and two columns, which leaves three rows, one for each room, and
    // ten columns of text.
    listParts[1].height = 5;
    listParts[1].width = 12;
    listParts[1].list = &list;
    listParts[2] = button(9, 2, "~OK");
    listParts[2].isDefault = true;
    dialog.parts = listParts;
    dialog.count = 3;
    // Needed again because the parts were replaced: the focus has to start from the new part 0,
    // not from an index into the old array.
    beginDialog(dialog);
    drawDialog(dialog);
    EXPECT_EQ(trimmedRows(5, 3), (Rows{"          │ ┌──────────┐                         │",
                                       "          │ │Flat      │                         │",
                                       "          │ │House     │                         │"}));
    step({keyEvent(key::tab), keyEvent(key::down)});
    EXPECT_EQ(dialog.focus, 1);
    EXPECT_EQ(list.highlight, 1);
    const StepResult r = step({keyEvent(key::enter)});
    EXPECT_EQ(r.outcome, StepOutcome::finished) << "Enter in the list presses the default";
    EXPECT_EQ(dialog.pressed, 2);
    beginDialog(dialog);
    // The name field now starts at 4, 12 on the screen, so the click falls on its third cell while
    // the list has the focus.
    step({keyEvent(key::tab), clickEvent(4, 14)});
    EXPECT_EQ(dialog.focus, 0) << "a click outside the list on the field";
}

TEST_F(Dialogs, RightFromTheQuestionsLastButtonStaysAmongItsButtons) {
    static const char* const buttons[] = {"Yes", "No", "Cancel"};
    // The array holds three texts whatever the count, so a selection that ran past the count would
    // still find a text; that is why the index itself is compared.
    for (uint8_t count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        Message q;
        q.text = "Let it?";
        q.buttons = buttons;
        q.buttonCount = count;
        // One Right fewer than there are buttons reaches the last: none for one button, two for
        // three. The next Right must then wrap to 0, and it counts as taken even when a single
        // button leaves nowhere to go.
        for (uint8_t i = 1; i < count; ++i) {
            stepMessage(q, keyEvent(key::right));
        }
        EXPECT_EQ(q.selected, count - 1);
        EXPECT_EQ(stepMessage(q, keyEvent(key::right)).outcome, StepOutcome::taken);
        EXPECT_EQ(q.selected, 0) << "the first selected again, as drawn";
        const StepResult r = stepMessage(q, keyEvent(key::enter));
        EXPECT_EQ(r.outcome, StepOutcome::finished);
        EXPECT_EQ(q.selected, 0) << "Right from the last wraps to the first";
    }
}

}  // namespace
}  // namespace pcscreen
