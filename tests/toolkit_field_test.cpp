// The field editor driven by tables of key scripts: each editing key, insert and overwrite,
// templates, text longer than the field, Esc putting the value back, a validator refusing, and
// clicks inside and outside; the field as the screen shows it.
#include <pcscreen/cursor_shape.h>
#include <pcscreen/field.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/toolkit_fixture.h"
#include "tests/toolkit_script.h"

namespace pcscreen {
namespace {

using testing_support::Rows;

// Marks a step as a click. typed stops at the zero that ends its text, so it can't produce this
// value from a character.
constexpr int16_t noKey = 0;

// A click on a cell, as a script step: the key is noKey.
struct Step {
    // The position matters just for a click; its defaults let a key step be written as {right}.
    int16_t key;
    int16_t row = -1;
    int16_t column = -1;
};

Step click(int16_t row, int16_t column) {
    return {noKey, row, column};
}

struct Case {
    const char* name;
    const char* start;         // the value it comes in with
    const char* picture;       // template, or null
    std::vector<Step> script;  // keys typed in order; characters as themselves
    // run doesn't read this or the two members below; KeyScripts compares them. Tests that call
    // run directly fill them with placeholders and make their own checks.
    const char* want;          // the value after
    uint16_t cursor;           // the cursor after
    StepOutcome last;          // what the last step said
};

// Steps for the characters of text, followed by the steps in after, so typed("L", {{right},
// {right}}) types first and moves afterwards.
std::vector<Step> typed(const char* text, std::vector<Step> after = {}) {
    std::vector<Step> steps;
    for (const char* p = text; *p != 0; ++p) {
        // Going through uint8_t keeps characters from 0x80 up positive where char is signed: 0xE9
        // becomes 233, not -23.
        steps.push_back({static_cast<int16_t>(static_cast<uint8_t>(*p))});
    }
    steps.insert(steps.end(), after.begin(), after.end());
    return steps;
}

class FieldEditor : public testing_support::ToolkitTest {
protected:
    // A field of width 8 at row 2, column 10, on a buffer of 16 bytes.
    StepResult run(const Case& c, Field& f) {
        // The buffer has 16 bytes, so a start value may have at most 15 characters. Validator and
        // context aren't touched below, which lets a test set them on the field before calling
        // run.
        std::strcpy(text, c.start);
        f.row = 2;
        f.column = 10;
        f.width = 8;
        f.text = text;
        f.size = sizeof text;
        f.original = original;
        f.picture = c.picture;
        f.attribute = 0x1F;
        // Has to follow the settings above, since it starts the edit from them. The script begins
        // with the cursor at 0, not at the end of the value, which is why typing ! into Ada gives
        // !Ada.
        beginField(f);
        StepResult result;
        for (const Step& s : c.script) {
            const Event e = s.key == noKey ? testing_support::clickEvent(s.row, s.column)
                                           : testing_support::keyEvent(s.key);
            result = stepField(f, e);
        }
        // Drawn once, after the whole script, so the screen shows the final state. With an empty
        // script the result keeps its default outcome, ignored.
        drawField(f);
        return result;
    }

    char text[16] = {};
    char original[16] = {};
};

TEST_F(FieldEditor, KeyScripts) {
    using namespace key;
    const StepOutcome taken = StepOutcome::taken;
    const StepOutcome finished = StepOutcome::finished;
    // Ctrl-Right in "one two  three" goes from 0 to 4 to 9, passing both spaces. In a full
    // template End rests on the last character, not after it: in 555-1234 that is 7, so two
    // Backspaces blank positions 6 and 5 and leave the 4 standing. The click at column 17 is cell
    // 7 of the field, beyond Ada, and falls back to the end at 3.
    const Case cases[] = {
        {"typing inserts", "", nullptr, typed("Ada"), "Ada", 3, taken},
        {"inserts at the cursor", "Ad", nullptr, typed("L", {{right}, {right}}), "LAd", 3, taken},
        {"Ins overwrites", "Grace", nullptr, typed("", {{ins}, {'B'}, {'r'}}), "Brace", 2, taken},
        {"overwrite appends at the end", "ab", nullptr, typed("", {{ins}, {end}, {'c'}}), "abc", 3,
         taken},
        {"Left and Home", "Ada", nullptr, {{end}, {key::left}, {home}, {'x'}}, "xAda", 1, taken},
        {"Left at the start stays", "Ada", nullptr, {{key::left}}, "Ada", 0, taken},
        {"Right stops at the end", "ab", nullptr, {{right}, {right}, {right}}, "ab", 2, taken},
        {"Backspace", "Ada", nullptr, {{end}, {backspace}}, "Ad", 2, taken},
        {"Backspace at the start", "Ada", nullptr, {{backspace}}, "Ada", 0, taken},
        {"Del", "Ada", nullptr, {{del}, {del}}, "a", 0, taken},
        {"Del at the end", "Ada", nullptr, {{end}, {del}}, "Ada", 3, taken},
        {"Ctrl-Y clears", "Ada Lovelace", nullptr, {{end}, {ctrlY}}, "", 0, taken},
        {"Ctrl-Right by word",
         "one two  three",
         nullptr,
         {{ctrlRight}, {ctrlRight}},
         "one two  three",
         9,
         taken},
        {"Ctrl-Left by word",
         "one two  three",
         nullptr,
         {{end}, {ctrlLeft}, {ctrlLeft}},
         "one two  three",
         4,
         taken},
        {"Esc puts the value back", "Ada", nullptr, typed("xyz", {{esc}}), "Ada", 0, finished},
        {"Enter leaves with the value", "Ada", nullptr, typed("!", {{enter}}), "!Ada", 1, finished},
        {"F1 is handed back", "Ada", nullptr, {{f1}}, "Ada", 0, StepOutcome::ignored},
        {"template: digits only", "", "999-9999", typed("55a5", {}), "555-    ", 4, taken},
        {"template: fixed passed over", "", "999-9999", typed("5551234"), "555-1234", 7, taken},
        {"template: Backspace blanks before",
         "555-1234",
         "999-9999",
         {{end}, {backspace}, {backspace}},
         "555-1  4",
         5,
         taken},
        {"template: the value takes its length",
         "555",
         "999-9999",
         {},
         "555-    ",
         0,
         StepOutcome::ignored},
        {"template: upper case", "", "!!AA", typed("ab1c"), "ABc ", 3, taken},
        {"template: Ctrl-Y", "555-1234", "999-9999", {{ctrlY}}, "   -    ", 0, taken},
        {"click inside moves the cursor",
         "Ada Lovelace",
         nullptr,
         {click(2, 13)},
         "Ada Lovelace",
         3,
         taken},
        {"click outside leaves", "Ada", nullptr, {click(3, 13)}, "Ada", 0, finished},
        {"click past the end", "Ada", nullptr, {click(2, 17)}, "Ada", 3, taken},
    };
    for (const Case& c : cases) {
        start({});
        // A new field for each case, so that overwrite mode or a scroll from the last one can't
        // carry over.
        Field f;
        const StepResult result = run(c, f);
        EXPECT_STREQ(text, c.want) << c.name;
        EXPECT_EQ(f.cursor, c.cursor) << c.name;
        EXPECT_EQ(result.outcome, c.last) << c.name;
    }
}

TEST_F(FieldEditor, AFullBufferTakesNoMore) {
    Field f;
    // Fifteen characters and the closing zero fill the 16 bytes, so x must change neither the text
    // nor the cursor.
    run({"full", "123456789012345", nullptr, typed("x"), "", 0, StepOutcome::taken}, f);
    EXPECT_STREQ(text, "123456789012345");
    EXPECT_EQ(f.cursor, 0);
}

TEST_F(FieldEditor, LongTextScrollsInsideTheField) {
    Field f;
    run({"long", "Ada Lovelace", nullptr, {{key::end}}, "", 0, StepOutcome::taken}, f);
    // End puts the cursor at 12, after the last character; to show it in the last of eight cells
    // the text starts at 12 - 7 = 5, the o of Lovelace.
    EXPECT_EQ(f.scroll, 5);
    // The cursor past the last character takes the field's last cell.
    EXPECT_EQ(textRows(2, 1)[0].substr(8, 12), "  ovelace   ");
    // Each cell takes five characters of the hex row, four digits and a separator. 1F is the
    // field's attribute and 6F the letter o; the blank under the cursor, 1F20, has the same
    // attribute.
    EXPECT_EQ(hexRows(2, 1)[0].substr(10 * 5, 4), "1F6F");
    EXPECT_EQ(hexRows(2, 1)[0].substr(17 * 5, 4), "1F20");
    EXPECT_EQ(pc().cursorCol(0), 10 + 7);
    stepField(f, testing_support::keyEvent(key::home));
    drawField(f);
    EXPECT_EQ(textRows(2, 1)[0].substr(8, 12), "  Ada Love  ");
    EXPECT_EQ(pc().cursorCol(0), 10);
}

TEST_F(FieldEditor, TheCursorShapeFollowsInsertMode) {
    Field f;
    // An empty script is enough to draw the field as it begins, in insert mode with the
    // half-height cursor; Ins then switches to overwriting and the underline.
    run({"insert", "Ada", nullptr, {}, "", 0, StepOutcome::taken}, f);
    EXPECT_EQ(cursorShape(), CursorShape::half);
    stepField(f, testing_support::keyEvent(key::ins));
    drawField(f);
    EXPECT_EQ(cursorShape(), CursorShape::underline);
}

// The context must point to an int: it counts the refusals, so a test can tell how often the
// validator turned a value down.
const char* notEmpty(const char* value, void* refusals) {
    if (value[0] == 0) {
        ++*static_cast<int*>(refusals);
        return "A name, please.";
    }
    return nullptr;
}

TEST_F(FieldEditor, AValidatorRefusesToLeave) {
    int refusals = 0;
    Field f;
    // Set before run, which leaves both members as they are.
    f.validator = notEmpty;
    f.context = &refusals;
    EXPECT_EQ(
        run({"refused", "Ada", nullptr, {{key::ctrlY}, {key::enter}}, "", 0, StepOutcome::taken}, f)
            .outcome,
        StepOutcome::refused);
    // Ctrl-Y empties the field without asking the validator; the one refusal comes from Enter.
    EXPECT_EQ(refusals, 1);
    stepField(f, testing_support::keyEvent('B'));
    // The value is now B and passes, yet the Esc that follows still brings Ada back: leaving by
    // Tab doesn't replace the value kept when the edit began.
    EXPECT_EQ(stepField(f, testing_support::keyEvent(key::tab)).outcome, StepOutcome::finished);
    EXPECT_EQ(stepField(f, testing_support::keyEvent(key::esc)).outcome, StepOutcome::finished)
        << "Esc asks no validator";
    EXPECT_STREQ(text, "Ada");
}

TEST_F(FieldEditor, TheBlockingFormReadsKeysUntilTheFieldEnds) {
    // The keys have to be waiting before editField is called, since it doesn't return until one of
    // them ends the field. The low byte of each word is the character, and 0 for Left, which has
    // none.
    for (const uint16_t word : {0x1E61, 0x4B00, 0x1F73, 0x1C0D}) {  // a, Left, s, Enter
        pc().typeKey(word);
    }
    std::strcpy(text, "x");
    Field f;
    f.row = 0;
    f.text = text;
    f.size = sizeof text;
    StandardInput input;
    // No beginField comes before this, as editField runs the whole edit. From x with the cursor at
    // 0, a gives ax, Left goes back to 0, s gives sax, and Enter ends it.
    const StepResult result = editField(f, standardInput(input));
    EXPECT_EQ(result.outcome, StepOutcome::finished);
    EXPECT_EQ(result.key, key::enter);
    EXPECT_STREQ(text, "sax");
    EXPECT_EQ(textRows(0, 1)[0].substr(0, 11), "sax        ");
}

}  // namespace
}  // namespace pcscreen
