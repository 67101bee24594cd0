// The form driven by tables of key scripts: moving between fields by keys and clicks, accepting,
// cancelling with every value put back, and a validator keeping the user in a field; the form as
// the screen shows it.
#include <pcscreen/form.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/toolkit_fixture.h"
#include "tests/toolkit_script.h"

namespace pcscreen {
namespace {

using testing_support::Rows;

// The phone number needs all seven digits.
const char* wholeNumber(const char* value, void*) {
    // A place of the picture not yet filled holds a space, so "1  -    " is refused and "555-1234"
    // passes. Null accepts the value; any other return is the text that reaches the step's result
    // and the form as their message.
    return std::strchr(value, ' ') == nullptr ? nullptr : "All seven digits.";
}

class Forms : public testing_support::ToolkitTest {
protected:
    // KeyScripts calls this again before every case, so it has to put back both values and,
    // through beginForm, the focus on the first field.
    void SetUp() override {
        ToolkitTest::SetUp();
        std::strcpy(name, "Ada");
        std::strcpy(phone, "555-1234");
        fields[0].label = "Name:";
        fields[0].labelRow = 1;
        fields[0].labelColumn = 2;
        Field& n = fields[0].field;
        n.row = 1;
        n.column = 9;
        n.width = 12;
        n.text = name;
        n.size = sizeof name;
        // Holds the value from before the editing, for Esc to put back, so it is as large as the
        // text buffer itself.
        n.original = nameBefore;
        n.attribute = 0x1F;
        fields[1].label = "Phone:";
        fields[1].labelRow = 2;
        fields[1].labelColumn = 2;
        Field& p = fields[1].field;
        p.row = 2;
        p.column = 9;
        p.text = phone;
        p.size = sizeof phone;
        p.original = phoneBefore;
        // Eight places, which is why phone and its saved copy have nine bytes: the ending zero
        // needs one.
        p.picture = "999-9999";
        p.validator = wholeNumber;
        p.attribute = 0x1F;
        form.fields = fields;
        form.count = 2;
        form.labelAttribute = 0x07;
        beginForm(form);
    }

    // Characters as themselves; 0 followed by row and column is a click there.
    StepResult run(const std::vector<int16_t>& script) {
        // Overwritten by each step, so a test sees the outcome of the last one only.
        StepResult result;
        for (size_t i = 0; i < script.size(); ++i) {
            Event e = testing_support::keyEvent(script[i]);
            // A click takes three entries: {0, 2, 14} is row 2, column 14, and i then skips both
            // coordinates. A 0 with fewer than two entries after it goes in as a key event.
            if (script[i] == 0 && i + 2 < script.size()) {
                e = testing_support::clickEvent(script[i + 1], script[i + 2]);
                i += 2;
            }
            result = stepForm(form, e);
        }
        // Drawn once, after the whole script, so a test can read the rows and the cursor straight
        // after run.
        drawForm(form);
        return result;
    }

    char name[24] = {};
    char nameBefore[24] = {};
    char phone[9] = {};
    char phoneBefore[9] = {};
    FormField fields[2];
    Form form;
};

TEST_F(Forms, KeyScripts) {
    using namespace key;
    // The outcome and key wanted are those of the final step; the key is 0 where that step is a
    // click.
    struct Case {
        const char* name;
        std::vector<int16_t> script;
        const char* wantName;
        const char* wantPhone;
        uint8_t current;
        StepOutcome last;
        int16_t lastKey;
    };
    // Typing inserts in the plain field but replaces inside the picture: X gives "XAda", while 6
    // turns 555-1234 into 655-1234. Del in the picture blanks its place and the rest does not
    // close up. In the refusal case Ctrl-Y blanks the digits, 1 fills the first place, and the
    // spaces left keep Up from leaving. Esc restores the name as well, though that field had
    // already been left.
    const Case cases[] = {
        {"Enter to the next", {'X', enter}, "XAda", "555-1234", 1, StepOutcome::taken, enter},
        {"Tab on the last accepts",
         {tab, '6', tab},
         "Ada",
         "655-1234",
         1,
         StepOutcome::finished,
         tab},
        {"Shift-Tab and Up go back",
         {down, shiftTab, down, up, up},
         "Ada",
         "555-1234",
         0,
         StepOutcome::taken,
         up},
        {"PgDn accepts from the first",
         {'Z', pageDown},
         "ZAda",
         "555-1234",
         0,
         StepOutcome::finished,
         pageDown},
        {"Ctrl-W accepts", {ctrlW}, "Ada", "555-1234", 0, StepOutcome::finished, ctrlW},
        {"Esc puts every value back",
         {'Q', tab, '9', '9', esc},
         "Ada",
         "555-1234",
         1,
         StepOutcome::finished,
         esc},
        {"the validator refuses to leave",
         {tab, ctrlY, '1', up},
         "Ada",
         "1  -    ",
         1,
         StepOutcome::refused,
         up},
        {"a click moves to a field", {0, 2, 14}, "Ada", "555-1234", 1, StepOutcome::taken, 0},
        {"a click outside is handed back",
         {0, 10, 10},
         "Ada",
         "555-1234",
         0,
         StepOutcome::ignored,
         0},
        {"a refused click stays",
         {tab, del, 0, 1, 10},
         "Ada",
         " 55-1234",
         1,
         StepOutcome::refused,
         0},
    };
    for (const Case& c : cases) {
        SetUp();
        const StepResult result = run(c.script);
        EXPECT_STREQ(name, c.wantName) << c.name;
        EXPECT_STREQ(phone, c.wantPhone) << c.name;
        EXPECT_EQ(form.current, c.current) << c.name;
        EXPECT_EQ(result.outcome, c.last) << c.name;
        EXPECT_EQ(result.key, c.lastKey) << c.name;
    }
}

// An application's own keys: F10 leaves a field and accepts the form; PgDn no longer does.
TEST_F(Forms, KeyMapsMayBeReplaced) {
    // The two tables work in turn: the field's says which keys leave it, the form's what the form
    // does with them. PgDn is only in the first, so the form hands it back as ignored; F10 is in
    // both and accepts.
    static const KeyBinding fieldKeys[] = {{key::f10, EditRequest::leave},
                                           {key::pageDown, EditRequest::leave}};
    static const FormKeyBinding formKeys[] = {{key::f10, FormRequest::accept}};
    for (FormField& f : fields) {
        f.field.keys = fieldKeys;
        // Has to match the length of fieldKeys, which is handed over as a bare pointer.
        f.field.keyCount = 2;
    }
    form.keys = formKeys;
    form.keyCount = 1;
    EXPECT_EQ(run({key::pageDown}).outcome, StepOutcome::ignored);
    // Goes on from the state the ignored PgDn left: still at the start of the first field, so Q
    // lands in front of Ada.
    const StepResult accepted = run({'Q', key::f10});
    EXPECT_EQ(accepted.outcome, StepOutcome::finished);
    EXPECT_EQ(accepted.key, key::f10);
    EXPECT_STREQ(name, "QAda");
}

TEST_F(Forms, AcceptingChecksTheFieldsNeverVisited) {
    // Six digits' worth of places short of eight, with no space in the string itself: wholeNumber
    // can refuse it only once the value has been filled out with spaces to the picture.
    std::strcpy(phone, "555-12");
    beginForm(form);
    const StepResult r = run({key::pageDown});
    EXPECT_EQ(r.outcome, StepOutcome::refused);
    EXPECT_STREQ(r.message, "All seven digits.");
    EXPECT_STREQ(form.message, "All seven digits.");
    EXPECT_EQ(form.current, 1) << "the field that failed takes the focus";
    // End goes to the last of the eight places and Left one back, so 3 and 4 fill the two blanks
    // after "555-12".
    const StepResult fixed = run({key::end, key::left, '3', '4', key::pageDown});
    EXPECT_EQ(fixed.outcome, StepOutcome::finished);
    EXPECT_STREQ(phone, "555-1234");
    EXPECT_EQ(form.message, nullptr);
}

TEST_F(Forms, ABoxedFormLaysItsFieldsOutInItsBox) {
    form.height = 6;
    form.width = 30;
    form.title = "Edit";
    form.attribute = 0x1F;
    form.messageAttribute = 0x1E;
    std::strcpy(phone, "555-12");
    // Begun again because the box and the phone number were changed after SetUp began the form.
    beginForm(form);
    // Accepting is refused over the short number, which gives the box a message to show and moves
    // the focus to the phone field.
    run({key::ctrlW});
    drawFormBox(form);
    // Centred on 80x25: the box at row 9, column 25; the labels and fields at their places in it.
    EXPECT_EQ(trimmedRows(9, 6), (Rows{"                         ┌────────────Edit────────────┐",
                                       "                         │ Name:  Ada                 │",
                                       "                         │ Phone: 555-12              │",
                                       "                         │                            │",
                                       "                         │ All seven digits.          │",
                                       "                         └────────────────────────────┘"}));
    // Field places count from the corner of the box: row 9 + 2 here, and column 25 + 9 below.
    EXPECT_EQ(pc().cursorRow(0), 11);
    EXPECT_EQ(pc().cursorCol(0), 34);
    EXPECT_EQ(formCells(form), (6 + 2) * (30 + 4)) << "the box and the room of its shadow";
}

TEST_F(Forms, TheFormOnTheScreen) {
    run({key::tab, key::right});
    EXPECT_EQ(textRows(1, 2), (Rows{"  Name:  Ada" + std::string(68, ' '),
                                    "  Phone: 555-1234" + std::string(63, ' ')}));
    // Each cell takes five characters of the dump, four hex digits and a space, so 9 * 5 is column
    // 9. 1F35 is attribute 1F with the character 5.
    EXPECT_EQ(hexRows(2, 1)[0].substr(9 * 5, 9), "1F35 1F35");
    EXPECT_EQ(pc().cursorRow(0), 2);
    EXPECT_EQ(pc().cursorCol(0), 10);
}

}  // namespace
}  // namespace pcscreen
