// The pick list and the browse: paging at both ends, first letters, clicks, the wheel, a resize
// in the middle, lists of 0, 1 and 65,535 items and a count beyond refused; the lists as the screen
// shows them.
#include <pcscreen/lists.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/api/key_script.h"
#include "host/api/key_script_player.h"
#include "host/api/screen_fit.h"
#include "tests/toolkit_fixture.h"

namespace pcscreen {
namespace {

using testing_support::Rows;

const char* const fruit[] = {"Apple", "Banana", "Blueberry", "Cherry", "Date",   "Elderberry",
                             "Fig",   "Grape",  "Guava",     "Kiwi",   "Lemon",  "Lime",
                             "Mango", "Melon",  "Nectarine", "Olive",  "Orange", "Papaya"};
constexpr uint16_t fruitCount = sizeof fruit / sizeof fruit[0];

void fruitText(void*, uint16_t index, char* buffer, uint16_t size) {
    std::snprintf(buffer, size, "%s", fruit[index]);
}

// "Record N" for any index: lists of any length without storage.
void recordText(void*, uint16_t index, char* buffer, uint16_t size) {
    std::snprintf(buffer, size, "Record %u", index);
}

class Lists : public testing_support::ToolkitTest {
protected:
    // A box from row 2 to 8 at columns 4 to 20: five items show.
    void SetUp() override {
        ToolkitTest::SetUp();
        list.top = 2;
        list.left = 4;
        list.bottom = 8;
        list.right = 20;
        list.title = "Fruit";
        list.attribute = 0x1F;
        list.barAttribute = 0x70;
        list.item = fruitText;
        beginList(list, fruitCount);
    }

    StepResult press(int16_t key) {
        ToolInput input;
        input.key = key;
        return stepList(list, input);
    }
    StepResult clickAt(int16_t row, int16_t column) {
        ToolInput input;
        input.mouse = {MouseEventKind::click, leftButton, row, column};
        return stepList(list, input);
    }

    PickList list;
};

TEST_F(Lists, KeysMoveTheBarAndKeepItInView) {
    using namespace key;
    struct Case {
        const char* name;
        std::vector<int16_t> keys;
        uint16_t highlight;
        uint16_t topItem;
    };
    const Case cases[] = {
        {"Down", {down, down}, 2, 0},
        {"Down past the page scrolls", {down, down, down, down, down, down}, 6, 2},
        {"Up at the top stays", {up}, 0, 0},
        {"PgDn", {pageDown}, 5, 5},
        {"PgDn to the end", {pageDown, pageDown, pageDown, pageDown, pageDown}, 17, 13},
        {"PgUp at the start", {down, pageUp}, 0, 0},
        {"PgUp from the end", {end, pageUp}, 12, 8},
        {"End and Home", {end, home}, 0, 0},
        {"End", {end}, 17, 13},
        {"a first letter", {'c'}, 3, 0},
        {"the next with that letter", {'b', 'b'}, 2, 0},
        {"round to the first again", {'b', 'b', 'B'}, 1, 0},
        {"a letter no item has", {'z'}, 0, 0},
        {"a first letter further down", {'o'}, 15, 11},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const int16_t k : c.keys) {
            press(k);
        }
        EXPECT_EQ(list.highlight, c.highlight) << c.name;
        EXPECT_EQ(list.topItem, c.topItem) << c.name;
    }
}

TEST_F(Lists, EnterEscAndClicks) {
    press(key::down);
    EXPECT_EQ(press(key::enter).outcome, StepOutcome::finished);
    EXPECT_EQ(press(key::esc).key, key::esc);
    EXPECT_EQ(press(key::f1).outcome, StepOutcome::ignored);
    const StepResult chosen = clickAt(5, 10);  // the third row of items
    EXPECT_EQ(chosen.outcome, StepOutcome::finished);
    EXPECT_EQ(chosen.key, key::enter);
    EXPECT_EQ(list.highlight, 2);
    EXPECT_EQ(clickAt(2, 10).outcome, StepOutcome::ignored) << "the border";
    const StepResult outside = clickAt(12, 30);
    EXPECT_EQ(outside.outcome, StepOutcome::finished);
    EXPECT_EQ(outside.key, 0);
}

TEST_F(Lists, TheWheelOverTheBoxMovesTheBarANotchAnItem) {
    struct Case {
        const char* name;
        int16_t startKey;  // 0: none
        std::vector<int16_t> notches;
        int16_t row;  // where the pointer is: 5 is over the items, 12 below the box
        StepOutcome outcome;
        uint16_t highlight;
        uint16_t topItem;
    };
    const Case cases[] = {
        {"a notch down", 0, {1}, 5, StepOutcome::taken, 1, 0},
        {"past the page it scrolls", 0, {1, 1, 1, 1, 1, 1}, 5, StepOutcome::taken, 6, 2},
        {"three notches in one turn", 0, {3}, 5, StepOutcome::taken, 3, 0},
        {"up at the top stays", 0, {-1}, 5, StepOutcome::taken, 0, 0},
        {"down at the end stays", key::end, {1}, 5, StepOutcome::taken, 17, 13},
        {"up from the end", key::end, {-1}, 5, StepOutcome::taken, 16, 13},
        {"a long turn stops at the end", 0, {127}, 5, StepOutcome::taken, 17, 13},
        {"and at the start", key::end, {-128}, 5, StepOutcome::taken, 0, 0},
        {"on the border", 0, {1}, 2, StepOutcome::taken, 1, 0},
        {"outside the box", 0, {1}, 12, StepOutcome::ignored, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.startKey != 0) {
            press(c.startKey);
        }
        StepResult result;
        for (const int16_t n : c.notches) {
            ToolInput input;
            input.mouse = {MouseEventKind::wheel, 0, c.row, 10, n};
            result = stepList(list, input);
        }
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(list.highlight, c.highlight) << c.name;
        EXPECT_EQ(list.topItem, c.topItem) << c.name;
    }
}

// The wheel from the driver through the mouse events to the list: nothing at all from a driver
// without it.
TEST_F(Lists, TheWheelOfTheDriverReachesTheListOnlyWhereThereIsOne) {
    for (const bool wheel : {true, false}) {
        vpc::Config config;
        config.mouseWheel = wheel;
        SetUp();
        start(config);
        MouseTracker mouse;
        pc().setMouse({0, 10 * 8, 5 * 8});
        pc().turnWheel(2);
        const ToolInput input = readToolInput(mouse);
        EXPECT_EQ(input.empty(), !wheel) << wheel;
        EXPECT_EQ(stepList(list, input).outcome, wheel ? StepOutcome::taken : StepOutcome::ignored)
            << wheel;
        EXPECT_EQ(list.highlight, wheel ? 2 : 0) << wheel;
    }
}

// WheelDown and WheelUp steps of a key script, played as a session plays them.
TEST_F(Lists, TheListAfterTheWheelTurnedByAKeyScript) {
    std::vector<api::KeyStep> steps;
    ASSERT_EQ(api::parseKeyScript("WheelDown:4:8,WheelDown:4:8,WheelDown:4:8,WheelDown:4:8,"
                                  "WheelDown:4:8,WheelDown:4:8,WheelUp:7:19",
                                  steps),
              "");
    api::KeyScriptPlayer player(pc(), steps, [](uint16_t, uint16_t) {});
    pc().setPollHook([&] { player.onKeyboardPoll(); });
    MouseTracker mouse;
    drawList(list);
    for (int pass = 0; pass < 100 && !player.finished(); ++pass) {
        const ToolInput input = readToolInput(mouse);
        if (stepList(list, input).outcome == StepOutcome::taken) {
            drawList(list);
        }
    }
    ASSERT_TRUE(player.finished());
    EXPECT_EQ(trimmedRows(2, 7),
              (Rows{"    ┌─────Fruit─────┐", "    │Blueberry      │", "    │Cherry         │",
                    "    │Date           │", "    │Elderberry     │", "    │Fig            │",
                    "    └───────────────┘"}));
    EXPECT_EQ(hexRows(6, 1)[0].substr(5 * 5, 14), "7045 706C 7064") << "the bar on Elderberry";
    EXPECT_EQ(hexRows(7, 1)[0].substr(5 * 5, 4), "1F46");
}

TEST_F(Lists, TheListOnTheScreen) {
    press(key::down);
    drawList(list);
    EXPECT_EQ(trimmedRows(2, 7),
              (Rows{"    ┌─────Fruit─────┐", "    │Apple          │", "    │Banana         │",
                    "    │Blueberry      │", "    │Cherry         │", "    │Date           │",
                    "    └───────────────┘"}));
    EXPECT_EQ(hexRows(4, 1)[0].substr(5 * 5, 14), "7042 7061 706E");
    EXPECT_EQ(hexRows(3, 1)[0].substr(5 * 5, 4), "1F41");
}

TEST_F(Lists, AResizeInTheMiddleDrawsForTheNewSize) {
    list.bottom = 24;
    drawList(list);
    for (int i = 0; i < 15; ++i) {
        press(key::down);
    }
    drawList(list);
    EXPECT_EQ(list.topItem, 0);
    api::resizeScreen(pc(), {10, 40});
    list.bottom = static_cast<int16_t>(screenGeometry().maxRow);  // laid out for the new size
    drawList(list);
    EXPECT_EQ(list.highlight, 15);
    EXPECT_EQ(list.topItem, 10) << "rows 3 to 8 show items 10 to 15";
    EXPECT_EQ(textRows(8, 2), (Rows{"    │Olive          │" + std::string(19, ' '),
                                    "    └───────────────┘" + std::string(19, ' ')}));
}

TEST_F(Lists, NoneOneAndTheMostItems) {
    beginList(list, 0);
    drawList(list);
    EXPECT_EQ(press(key::enter).outcome, StepOutcome::ignored);
    EXPECT_EQ(press(key::down).outcome, StepOutcome::taken);
    EXPECT_EQ(press('a').outcome, StepOutcome::ignored);
    EXPECT_EQ(clickAt(3, 10).outcome, StepOutcome::ignored);
    EXPECT_EQ(trimmedRows(3, 1)[0], "    │               │");

    beginList(list, 1);
    press(key::pageDown);
    press(key::end);
    EXPECT_EQ(list.highlight, 0);
    EXPECT_EQ(press(key::enter).outcome, StepOutcome::finished);

    list.item = recordText;
    ASSERT_EQ(beginList(list, 65535), 1);
    press(key::end);
    EXPECT_EQ(list.highlight, 65534);
    EXPECT_EQ(list.topItem, 65530);
    press(key::pageDown);
    EXPECT_EQ(list.highlight, 65534);
    drawList(list);
    EXPECT_EQ(trimmedRows(7, 1)[0], "    │Record 65534   │");
    press(key::home);
    press(key::pageUp);
    EXPECT_EQ(list.highlight, 0);
    EXPECT_EQ(list.topItem, 0);
    press('R');
    EXPECT_EQ(list.highlight, 1) << "the next item starting with R";

    EXPECT_EQ(beginList(list, 65536), 0);
    EXPECT_EQ(list.count, 0) << "refused, not wrapped";
    EXPECT_EQ(beginList(list, 0x10005), 0);
    EXPECT_EQ(list.count, 0);
}

const BrowseColumn contactColumns[] = {{"Name", 10}, {"Phone", 8}};
const char* const contacts[][2] = {{"Ada", "555-1234"}, {"Grace Hopper", "555-9876"}};

void contactCell(void*, uint16_t index, uint8_t column, char* buffer, uint16_t size) {
    std::snprintf(buffer, size, "%s", contacts[index][column]);
}

TEST_F(Lists, ABrowseShowsRowsOfColumnsUnderTheirHeadings) {
    Browse browse;
    browse.list.top = 0;
    browse.list.left = 0;
    browse.list.bottom = 5;
    browse.list.right = 21;
    browse.list.attribute = 0x07;
    browse.columns = contactColumns;
    browse.columnCount = 2;
    browse.cell = contactCell;
    ASSERT_EQ(beginBrowse(browse, 2), 1);
    ToolInput down;
    down.key = key::down;
    stepList(browse.list, down);
    drawList(browse.list);
    EXPECT_EQ(textRows(0, 6), (Rows{"┌────────────────────┐" + std::string(58, ' '),
                                    "│Name       Phone    │" + std::string(58, ' '),
                                    "│Ada        555-1234 │" + std::string(58, ' '),
                                    "│Grace Hopp 555-9876 │" + std::string(58, ' '),
                                    "│                    │" + std::string(58, ' '),
                                    "└────────────────────┘" + std::string(58, ' ')}));
    EXPECT_EQ(hexRows(3, 1)[0].substr(1 * 5, 4), "7047");
}

}  // namespace
}  // namespace pcscreen
