// Fields that know their kind, by tables of typed text: a template full at its end refusing more
// (never writing over its last character), what each kind takes as typed and accepts as it is
// left, with the message it answers; and the field scrolling as its cursor reaches its last cell.
#include <pcscreen/field.h>
#include <pcscreen/key_codes.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/toolkit_fixture.h"
#include "tests/toolkit_script.h"

namespace pcscreen {
namespace {

using testing_support::keyEvent;
using testing_support::typedEvents;

class FieldKinds : public testing_support::ToolkitTest {
protected:
    // The events stepped in turn; the outcome of each.
    std::vector<StepOutcome> step(Field& f, const std::vector<Event>& events) {
        std::vector<StepOutcome> outcomes;
        for (const Event& e : events) {
            last = stepField(f, e);
            outcomes.push_back(last.outcome);
        }
        return outcomes;
    }
    Field field(const char* start, const char* picture, const FieldKind* kind = nullptr) {
        std::strcpy(text, start);
        Field f;
        f.row = 1;
        f.column = 4;
        f.width = 8;
        f.text = text;
        f.size = sizeof text;
        f.picture = picture;
        f.kind = kind;
        beginField(f);
        return f;
    }

    char text[24] = {};
    StepResult last;
};

TEST_F(FieldKinds, AFullTemplateRefusesWhatIsTypedPastItsEnd) {
    struct Case {
        const char* picture;
        const char* typed;
        const char* want;
    };
    const Case cases[] = {
        {"9999", "12345", "1234"},
        {"!9999", "p10139", "P1013"},  // a reference typed one digit too long
        {"999-9999", "55512345", "555-1234"},
        {"99", "1a23", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        start({});
        Field f = field("", c.picture);
        const std::vector<StepOutcome> outcomes = step(f, typedEvents(c.typed));
        EXPECT_STREQ(text, c.want);
        EXPECT_EQ(outcomes.back(), StepOutcome::refused);
    }
    // Backspace once full takes the last character, and typing goes on from there.
    start({});
    Field f = field("", "9999");
    step(f, typedEvents("1234"));
    step(f, {keyEvent(key::backspace)});
    step(f, typedEvents("9"));
    EXPECT_STREQ(text, "1239");
}

TEST_F(FieldKinds, AFullValueWithoutTemplateRefusesMore) {
    Field f = field("", nullptr);
    f.size = 4;
    const std::vector<StepOutcome> outcomes = step(f, typedEvents("abcd"));
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(outcomes.back(), StepOutcome::refused);
}

struct KindCase {
    const char* name;
    const FieldKind* kind;
    const char* typed;
    const char* kept;     // the text after typing and Enter
    const char* message;  // the refusal, or null when Enter finishes
};

TEST_F(FieldKinds, EachKindTakesAndChecksItsOwn) {
    static const char* const towns[] = {"Bath", "Bristol", "Wells"};
    const KindCase cases[] = {
        {"upper case as typed", &upperCaseKind, "bs6 5ab", "BS6 5AB", nullptr},
        {"a number takes no letters", &numberKind, "1x2", "12", nullptr},
        {"a number in its range", &numberKind, "20", "20", nullptr},
        {"a number past its range", &numberKind, "21", "21", "A number from 0 to 20."},
        {"a number with decimals", &numberKind, "3.456", "3.456", "A number from 0 to 20."},
        {"money written anew", &moneyKind, "012345.6", "12345.60", nullptr},
        {"money too wide for 8.2", &moneyKind, "123456", "123456",
         "Pounds and pence from 0.00 to 99999.99."},
        {"a leap day", &dateKind, "29022024", "29/02/2024", nullptr},
        {"no leap day", &dateKind, "29022023", "29/02/2023",
         "A date as DD/MM/YYYY that the calendar has."},
        {"a choice in its own spelling", &choiceKind, "BRISTOL", "Bristol", nullptr},
        {"not a choice", &choiceKind, "Bris", "Bris", "One of the list: F2 shows it."},
        {"an empty number left alone", &numberKind, "", "", nullptr},
        {"an empty date left alone", &dateKind, "", "  /  /    ", nullptr},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        start({});
        Field f = field("", nullptr, c.kind);
        f.width = 12;
        const NumberRange range =
            c.kind == &moneyKind ? NumberRange{{8, 2}, 0, 2147483647} : NumberRange{{6, 0}, 0, 20};
        const ChoiceList choices{towns, 3};
        f.range = &range;
        f.choices = &choices;
        step(f, typedEvents(c.typed));
        step(f, {keyEvent(key::enter)});
        EXPECT_STREQ(text, c.kept);
        if (c.message == nullptr) {
            EXPECT_EQ(last.outcome, StepOutcome::finished);
        } else {
            EXPECT_EQ(last.outcome, StepOutcome::refused);
            EXPECT_STREQ(last.message, c.message);
        }
    }
}

TEST_F(FieldKinds, TheFieldScrollsAsTheCursorLandsOnItsLastCell) {
    // Eight characters in eight cells: the cursor after them needs a ninth, so the text moves.
    Field f = field("", nullptr);
    step(f, typedEvents("abcdefgh"));
    drawField(f);
    EXPECT_EQ(f.scroll, 1);
    EXPECT_EQ(textRows(1, 1)[0].substr(4, 8), "bcdefgh ");
    EXPECT_EQ(pc().cursorCol(0), 4 + 7);
    // Seven leave the cursor on the last cell without scrolling.
    Field g = field("", nullptr);
    step(g, typedEvents("abcdefg"));
    EXPECT_EQ(g.scroll, 0);
}

}  // namespace
}  // namespace pcscreen
