// The pick list and the browse: paging at both ends, the search by typing, clicks, the wheel, a
// resize in the middle, PgDn and End then a resize for every count, lists of 0, 1 and 65,535 items
// and a count beyond refused, only the rows that changed drawn, the scroll bar, a relative source
// against the same items by index, a browse moved after it began; the lists as the screen shows
// them, also in a layer over a resize.
#include <pcscreen/lists.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/api/key_script.h"
#include "host/api/key_script_player.h"
#include "host/api/screen_fit.h"
#include "tests/toolkit_fixture.h"
#include "tests/toolkit_resize_script.h"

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
        list = PickList{};
        list.top = 2;
        list.left = 4;
        list.bottom = 8;
        list.right = 20;
        list.title = "Fruit";
        list.attribute = 0x1F;
        list.barAttribute = 0x70;
        list.item = fruitText;
        list.typing = listTyping;
        list.mouse = listMouse;
        beginList(list, fruitCount);
    }

    StepResult press(int16_t key) { return stepList(list, testing_support::keyStep(key).event); }
    StepResult clickAt(int16_t row, int16_t column, MouseEventKind kind = MouseEventKind::click) {
        return stepList(list, testing_support::mouseStep(kind, row, column).event);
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
        {"two letters", {'g', 'u'}, 8, 4},
        {"a letter that matches nothing after the search so far", {'g', 'x'}, 7, 3},
        {"Backspace shortens the search", {'l', 'i', backspace, 'e'}, 10, 7},
        {"a move clears it", {'m', down, 'a'}, 0, 0},
        {"without a move the letters go on", {'m', 'a'}, 12, 8},
        {"in either case", {'N', 'E'}, 14, 10},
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
    EXPECT_EQ(clickAt(5, 10).outcome, StepOutcome::taken) << "a click selects";
    EXPECT_EQ(list.highlight, 2);
    const StepResult chosen = clickAt(6, 10, MouseEventKind::doubleClick);
    EXPECT_EQ(chosen.outcome, StepOutcome::finished);
    EXPECT_EQ(chosen.key, key::enter);
    EXPECT_EQ(list.highlight, 3);
    EXPECT_EQ(clickAt(2, 10).outcome, StepOutcome::ignored) << "the border";
    beginList(list, 2);
    EXPECT_EQ(clickAt(6, 10).outcome, StepOutcome::ignored) << "a row with no item";
    EXPECT_EQ(list.highlight, 0);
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
            result = stepList(
                list, testing_support::mouseStep(MouseEventKind::wheel, c.row, 10, n).event);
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
        StandardInput standard;
        pc().setMouse({0, 10 * 8, 5 * 8});
        pc().turnWheel(2);
        const Event event = nextEvent(standardInput(standard));
        EXPECT_EQ(event.kind == EventKind::mouse, wheel) << wheel;
        EXPECT_EQ(stepList(list, event).outcome, wheel ? StepOutcome::taken : StepOutcome::ignored)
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
    StandardInput standard;
    drawList(list);
    for (int pass = 0; pass < 100 && !player.finished(); ++pass) {
        if (stepList(list, nextEvent(standardInput(standard))).outcome == StepOutcome::taken) {
            drawListChanges(list);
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

// PgDn, and End then a resize to a box of ten rows, for counts from none to more than the rows:
// the items fill the box from its top whenever there are enough of them.
TEST_F(Lists, PgDnAndEndThenAResizeForEveryCount) {
    struct Case {
        uint16_t count;
        uint16_t pgDnHighlight;
        uint16_t pgDnTop;
        uint16_t resizedTop;   // after End and the resize
        const char* firstRow;  // the first row of items after the resize
    };
    const Case cases[] = {
        {0, 0, 0, 0, "    │               │"}, {1, 0, 0, 0, "    │Apple          │"},
        {3, 2, 0, 0, "    │Apple          │"}, {5, 4, 0, 0, "    │Apple          │"},
        {7, 5, 2, 0, "    │Apple          │"}, {18, 5, 5, 8, "    │Guava          │"},
    };
    for (const Case& c : cases) {
        SetUp();
        beginList(list, c.count);
        drawList(list);
        press(key::pageDown);
        drawListChanges(list);
        EXPECT_EQ(list.highlight, c.pgDnHighlight) << c.count;
        EXPECT_EQ(list.topItem, c.pgDnTop) << c.count;
        if (c.count > 0) {
            EXPECT_EQ(trimmedRows(3 + c.pgDnHighlight - c.pgDnTop, 1)[0].substr(0, 8),
                      std::string("    │") + fruit[c.pgDnHighlight][0])
                << "the bar's item shows: " << c.count;
        }
        press(key::end);
        drawListChanges(list);
        api::resizeScreen(pc(), {20, 40});
        list.bottom = 13;  // laid out for the new size: ten rows of items
        drawList(list);
        EXPECT_EQ(list.topItem, c.resizedTop) << c.count;
        EXPECT_EQ(trimmedRows(3, 1)[0], c.firstRow) << c.count;
        EXPECT_EQ(list.highlight, c.count > 0 ? c.count - 1 : 0) << c.count;
    }
}

// Counts the texts the list asks for: a bar move within the box asks for the two rows it
// changes, a move that scrolls for every row; the screen is the one a full draw gives.
TEST_F(Lists, OnlyTheRowsThatChangedAreDrawn) {
    static int asked = 0;
    list.item = [](void*, uint16_t index, char* buffer, uint16_t size) {
        ++asked;
        fruitText(nullptr, index, buffer, size);
    };
    struct Case {
        const char* name;
        std::vector<int16_t> keys;
        int asked;
    };
    const Case cases[] = {
        {"Down", {key::down}, 2},
        {"Down and Up", {key::down, key::up}, 0},
        {"a click", {}, 2},
        {"Down past the box scrolls", {key::down, key::down, key::down, key::down, key::down}, 5},
        {"PgDn", {key::pageDown}, 5},
        {"a letter in view", {'d'}, 2},
    };
    for (const Case& c : cases) {
        beginList(list, fruitCount);
        drawList(list);
        for (const int16_t k : c.keys) {
            press(k);
        }
        if (c.keys.empty()) {
            clickAt(5, 10);
        }
        asked = 0;
        drawListChanges(list);
        EXPECT_EQ(asked, c.asked) << c.name;
        const std::string changed = hexDump();
        drawList(list);
        EXPECT_EQ(hexDump(), changed) << c.name;
    }
}
const BrowseColumn contactColumns[] = {{"Name", 10}, {"Phone", 8}};
const char* const contacts[][2] = {{"Ada", "555-1234"}, {"Grace Hopper", "555-9876"}};

void contactCell(void*, uint16_t index, uint8_t column, char* buffer, uint16_t size) {
    std::snprintf(buffer, size, "%s", contacts[index][column]);
}

PickList contactBrowse() {
    PickList browse;
    browse.top = 0;
    browse.left = 0;
    browse.bottom = 5;
    browse.right = 21;
    browse.attribute = 0x07;
    browse.columns = contactColumns;
    browse.columnCount = 2;
    browse.cell = contactCell;
    return browse;
}

TEST_F(Lists, ABrowseShowsRowsOfColumnsUnderTheirHeadings) {
    PickList browse = contactBrowse();
    ASSERT_EQ(beginBrowse(browse, 2), 1);
    stepList(browse, testing_support::keyStep(key::down).event);
    drawList(browse);
    EXPECT_EQ(textRows(0, 6), (Rows{"┌────────────────────┐" + std::string(58, ' '),
                                    "│Name       Phone    │" + std::string(58, ' '),
                                    "│Ada        555-1234 │" + std::string(58, ' '),
                                    "│Grace Hopp 555-9876 │" + std::string(58, ' '),
                                    "│                    │" + std::string(58, ' '),
                                    "└────────────────────┘" + std::string(58, ' ')}));
    EXPECT_EQ(hexRows(3, 1)[0].substr(1 * 5, 4), "7047");
    // The row's text is its columns, one space apart and none after the last.
    char row[64];
    browse.rowText(browse, 1, false, row, sizeof row);
    EXPECT_STREQ(row, "Grace Hopp 555-9876");
    browse.rowText(browse, 0, true, row, sizeof row);
    EXPECT_STREQ(row, "Name       Phone   ");
    browse.rowText(browse, 1, false, row, 15);
    EXPECT_STREQ(row, "Grace Hopp 555") << "cut to the buffer";
}

// A browse laid out inside its box: a column either side, a rule under the heading in its own
// colour, the rows the program keeps at the foot left alone; the search by typing then looks at
// every word of a row, the current one first.
TEST_F(Lists, ABrowseWithMarginsARuleAndFootRowsSearchingWords) {
    PickList browse = contactBrowse();
    browse.bottom = 7;
    browse.right = 23;
    browse.title = "Book";
    browse.titleAttribute = 0x0E;
    browse.headingAttribute = 0x0B;
    browse.headingRule = true;
    browse.margin = 1;
    browse.footRows = 2;
    browse.typing = listTyping;
    browse.searchWords = true;
    ASSERT_EQ(beginBrowse(browse, 2), 1);
    drawList(browse);
    writeText(6, 2, "foot", 0x07);
    EXPECT_EQ(trimmedRows(0, 8), (Rows{"┌─────────Book─────────┐", "│ Name       Phone     │",
                                       "│ ──────────────────── │", "│ Ada        555-1234  │",
                                       "│ Grace Hopp 555-9876  │", "│                      │",
                                       "│ foot                 │", "└──────────────────────┘"}));
    EXPECT_EQ(hexRows(0, 1)[0].substr(10 * 5, 4), "0E42") << "the title";
    EXPECT_EQ(hexRows(1, 1)[0].substr(2 * 5, 4), "0B4E") << "the heading";
    EXPECT_EQ(hexRows(3, 1)[0].substr(1 * 5, 14), "0720 7041 7064") << "the bar inside";
    struct Case {
        std::vector<int16_t> keys;
        uint16_t highlight;
    };
    const Case cases[] = {
        {{'a'}, 0},            // the current row first
        {{'h'}, 1},            // a word after the first
        {{'5', '5', '5'}, 0},  // the phone column
        {{'o'}, 0},            // no word begins so: the bar stays
    };
    for (const Case& c : cases) {
        beginBrowse(browse, 2);
        for (const int16_t k : c.keys) {
            stepList(browse, testing_support::keyStep(k).event);
        }
        EXPECT_EQ(browse.highlight, c.highlight) << c.keys.size() << " keys from " << c.keys[0];
    }
}

// A browse holds no pointer to itself: one copied after it began, and used after the first is
// gone, shows and steps as the first would.
TEST_F(Lists, ABrowseMayBeMovedAfterItBegins) {
    auto first = std::make_unique<PickList>(contactBrowse());
    beginBrowse(*first, 2);
    stepList(*first, testing_support::keyStep(key::down).event);
    PickList moved = *first;
    std::memset(static_cast<void*>(first.get()), 0xA5, sizeof(PickList));
    first.reset();
    stepList(moved, testing_support::keyStep(key::up).event);
    drawList(moved);
    EXPECT_EQ(trimmedRows(1, 3),
              (Rows{"│Name       Phone    │", "│Ada        555-1234 │", "│Grace Hopp 555-9876 │"}));
    EXPECT_EQ(hexRows(2, 1)[0].substr(1 * 5, 4), "7041");
}

// The fruit as a table that only moves: its count is nobody's business but its own.
struct FruitTable {
    int32_t at = 0;
    int32_t count = fruitCount;
    bool withWhere = true;
};

ListSource fruitSource(FruitTable& table) {
    ListSource s;
    s.context = &table;
    s.first = [](void* c) -> int16_t {
        auto& t = *static_cast<FruitTable*>(c);
        t.at = 0;
        return t.count > 0 ? 1 : 0;
    };
    s.last = [](void* c) -> int16_t {
        auto& t = *static_cast<FruitTable*>(c);
        t.at = t.count > 0 ? t.count - 1 : 0;
        return t.count > 0 ? 1 : 0;
    };
    s.skip = [](void* c, int32_t n) -> int32_t {
        auto& t = *static_cast<FruitTable*>(c);
        const int64_t to = std::max<int64_t>(0, std::min<int64_t>(int64_t{t.at} + n, t.count - 1));
        const int32_t moved = static_cast<int32_t>(to - t.at);
        t.at = static_cast<int32_t>(to);
        return moved;
    };
    s.text = [](void* c, uint8_t, char* buffer, uint16_t size) {
        fruitText(nullptr, static_cast<uint16_t>(static_cast<FruitTable*>(c)->at), buffer, size);
    };
    if (table.withWhere) {
        s.where = [](void* c) -> uint16_t {
            const auto& t = *static_cast<FruitTable*>(c);
            return static_cast<uint16_t>(t.count < 2 ? 0 : t.at * 0xFFFF / (t.count - 1));
        };
    }
    return s;
}

// Every key script gives the same screen, scroll bar included, from the fruit by index and from
// the same fruit as a relative source.
TEST_F(Lists, ARelativeSourceShowsWhatTheSameItemsByIndexShow) {
    using namespace key;
    const std::vector<std::vector<int16_t>> scripts = {
        {down, down, down, down, down, down, down},
        {pageDown, pageDown, up},
        {end, pageUp, 'b'},
        {'g', 'u', down, 'm', 'e'},
        {end, home, pageDown, pageDown, pageDown, pageDown},
        {'o', 'o', 'o'},
    };
    for (const auto& script : scripts) {
        for (const uint16_t count : {uint16_t{fruitCount}, uint16_t{3}, uint16_t{0}}) {
            SetUp();
            list.scrollBar = listScrollBar;
            beginList(list, count);
            for (const int16_t k : script) {
                press(k);
            }
            drawList(list);
            const std::string byIndex = hexDump();
            const std::vector<std::string> shown = trimmedRows(2, 7);
            const uint16_t highlight = list.highlight;

            SetUp();
            FruitTable table;
            table.count = count;
            list.scrollBar = listScrollBar;
            list.item = nullptr;
            beginSourceList(list, fruitSource(table));
            for (const int16_t k : script) {
                press(k);
            }
            drawList(list);
            EXPECT_EQ(trimmedRows(2, 7), shown) << script.size() << " keys, " << count << " items";
            EXPECT_TRUE(hexDump() == byIndex) << script.size() << " keys, " << count << " items";
            EXPECT_EQ(table.at, highlight) << script.size() << " keys, " << count << " items";
        }
    }
}

// A browse over a relative source: its columns come from the source's text of each column.
TEST_F(Lists, ABrowseOverARelativeSource) {
    PickList byIndex = contactBrowse();
    beginBrowse(byIndex, 2);
    stepList(byIndex, testing_support::keyStep(key::down).event);
    drawList(byIndex);
    const std::string shown = hexDump();

    static int32_t at = 0;
    ListSource source;
    source.first = [](void*) -> int16_t {
        at = 0;
        return 1;
    };
    source.last = [](void*) -> int16_t {
        at = 1;
        return 1;
    };
    source.skip = [](void*, int32_t n) -> int32_t {
        const int32_t to = std::max<int32_t>(0, std::min<int32_t>(at + n, 1));
        const int32_t moved = to - at;
        at = to;
        return moved;
    };
    source.text = [](void*, uint8_t column, char* buffer, uint16_t size) {
        contactCell(nullptr, static_cast<uint16_t>(at), column, buffer, size);
    };
    PickList relative = contactBrowse();
    relative.cell = nullptr;
    beginBrowse(relative, 0);
    ASSERT_EQ(beginSourceList(relative, source), 1);
    stepList(relative, testing_support::keyStep(key::down).event);
    SetUp();
    drawList(relative);
    EXPECT_TRUE(hexDump() == shown);
    EXPECT_EQ(trimmedRows(3, 1)[0], "│Grace Hopp 555-9876 │");
}

TEST_F(Lists, TheScrollBarShowsWhereTheBarIsAndItsClicksMoveIt) {
    list.scrollBar = listScrollBar;
    drawList(list);
    EXPECT_EQ(textRows(3, 5), (Rows{"    │Apple          ▲" + std::string(59, ' '),
                                    "    │Banana         █" + std::string(59, ' '),
                                    "    │Blueberry      ▒" + std::string(59, ' '),
                                    "    │Cherry         ▒" + std::string(59, ' '),
                                    "    │Date           ▼" + std::string(59, ' ')}));
    struct Case {
        const char* name;
        std::vector<int16_t> keys;  // before the click
        int16_t row;                // a click on the right border, column 20
        uint16_t highlight;
        uint16_t topItem;
    };
    const Case cases[] = {
        {"the down arrow", {}, 7, 1, 0},
        {"the track below the bar", {}, 6, 6, 5},  // a page on, the bar on the row it was on
        {"the up arrow", {}, 3, 5, 5},
        {"the track above the bar", {key::down, key::down}, 4, 2, 0},
    };
    for (const Case& c : cases) {
        for (const int16_t k : c.keys) {
            press(k);
        }
        EXPECT_EQ(clickAt(c.row, 20).outcome, StepOutcome::taken) << c.name;
        EXPECT_EQ(list.highlight, c.highlight) << c.name;
        EXPECT_EQ(list.topItem, c.topItem) << c.name;
    }
    press(key::end);
    drawList(list);
    EXPECT_EQ(trimmedRows(6, 1)[0], "    │Orange         █");
    beginList(list, 5);
    drawList(list);
    EXPECT_EQ(trimmedRows(3, 1)[0], "    │Apple          │") << "no bar when all show";
}

// A pick list in a layer over a screen: a resize while it is open lays both out again, as the
// same keys at the new size from the start.
TEST_F(Lists, AResizeWhileAPickListLayerIsOpen) {
    using testing_support::keySteps;
    static ScreenCell cells[4000];
    const auto scene = [](const InputSource& input) {
        setScreenDraw([](void*) { fillScreen(0x17, "\xB0"); }, nullptr);
        fillScreen(0x17, "\xB0");
        ListLayer layer;
        layer.list.title = "Fruit";
        layer.list.attribute = 0x1F;
        layer.list.item = fruitText;
        layer.list.scrollBar = listScrollBar;
        layer.list.typing = listTyping;
        layer.rows = 8;
        layer.width = 20;
        layer.layer.buffer = cells;
        layer.layer.bufferCells = 4000;
        beginList(layer.list, fruitCount);
        EXPECT_EQ(pickInLayer(layer, input).outcome, StepOutcome::stopped);
    };
    const auto fresh = [this] {
        SetUp();
    };
    using namespace key;
    testing_support::expectSameAfterResize(fresh, scene, keySteps({end, up}), keySteps({'g'}), 12,
                                           44);
    testing_support::expectSameAfterResize(fresh, scene, keySteps({down}), keySteps({pageDown}), 30,
                                           100);
    testing_support::expectSameAfterResize(fresh, scene, keySteps({end}), {}, 6, 30);
}

}  // namespace
}  // namespace pcscreen
