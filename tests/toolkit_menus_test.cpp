// Menus, the menu bar and its pull-downs: key scripts and clicks, what they draw, the screen put
// back as a pull-down closes, and a resize while one is open.
#include <pcscreen/menus.h>

#include <string>
#include <vector>

#include "tests/toolkit_fixture.h"
#include "tests/toolkit_resize_script.h"

namespace pcscreen {
namespace {

using testing_support::keyStep;
using testing_support::mouseStep;
using testing_support::Rows;

// The ~ marks the hot letter that follows it and is not drawn, so "Save ~as" shows as "Save as"
// and answers to 'a', not to its first letter.
const char* const fileItems[] = {"~New", "~Open", "Save ~as", "E~xit"};
const char* const editItems[] = {"~Cut", "C~opy", "~Paste"};
const char* const helpItems[] = {"~Keys", "~About the book"};
// The counts are written by hand and must match the arrays above: 4, 3 and 2.
const PullDown menus[] = {
    {"~File", fileItems, 4}, {"~Edit", editItems, 3}, {"~Help", helpItems, 2}};

class Menus : public testing_support::ToolkitTest {
protected:
    // The table tests also call this before each case. Starting again from Menu{} and MenuBar{} is
    // what puts the choice, the selection and the pull-down state back to zero.
    void SetUp() override {
        ToolkitTest::SetUp();
        menu = Menu{};
        // With the frame's corner at row 2, column 4, the items take rows 3 to 6. The expected
        // rows and the clicks below are counted from here.
        menu.top = 2;
        menu.left = 4;
        menu.title = "File";
        menu.items = fileItems;
        menu.count = 4;
        // Three distinct attributes let the hex checks tell a plain cell (1F), the selected bar
        // (70) and a hot letter (1E) apart.
        menu.attribute = 0x1F;
        menu.barAttribute = 0x70;
        menu.hotAttribute = 0x1E;
        bar = MenuBar{};
        bar.menus = menus;
        bar.count = 3;
        bar.buffer = cells;
        bar.bufferCells = sizeof cells / sizeof cells[0];
    }
    Menu menu;
    MenuBar bar;
    ScreenCell cells[400];
};

TEST_F(Menus, AMenuByKeysAndClicks) {
    using namespace key;
    struct Case {
        const char* name;
        std::vector<testing_support::ScriptStep> steps;
        StepOutcome outcome;  // of the last step
        int16_t key;
        uint8_t choice;
    };
    // Clicks count from the frame at row 2: row 5 is item 5 - 3 = 2, and column 4 is the border
    // itself. A hot letter reports Enter as its key, just as choosing with the bar does, while a
    // click outside finishes with key 0, so a finished outcome alone does not mean that an item
    // was chosen.
    const Case cases[] = {
        {"Down", {keyStep(down)}, StepOutcome::taken, down, 1},
        {"Up from the first goes round", {keyStep(up)}, StepOutcome::taken, up, 3},
        {"Down from the last goes round",
         {keyStep(end), keyStep(down)},
         StepOutcome::taken,
         down,
         0},
        {"End then Home", {keyStep(end), keyStep(home)}, StepOutcome::taken, home, 0},
        {"Enter chooses", {keyStep(down), keyStep(enter)}, StepOutcome::finished, enter, 1},
        {"the hot letter after ~", {keyStep('a')}, StepOutcome::finished, enter, 2},
        {"in either case", {keyStep('X')}, StepOutcome::finished, enter, 3},
        {"a letter no item has", {keyStep('z')}, StepOutcome::ignored, 'z', 0},
        {"Esc", {keyStep(esc)}, StepOutcome::finished, esc, 0},
        {"a click on an item",
         {mouseStep(MouseEventKind::click, 5, 8)},
         StepOutcome::finished,
         enter,
         2},
        {"a click on the border",
         {mouseStep(MouseEventKind::click, 5, 4)},
         StepOutcome::ignored,
         0,
         0},
        {"a click outside",
         {mouseStep(MouseEventKind::click, 20, 40)},
         StepOutcome::finished,
         0,
         0},
    };
    for (const Case& c : cases) {
        // Without this the choice left by one case would be the starting point of the next.
        SetUp();
        drawMenu(menu);
        StepResult result;
        for (const auto& step : c.steps) {
            // Each step overwrites the result, so only the last is checked, while the menu carries
            // its choice from step to step.
            result = stepMenu(menu, step.event);
        }
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.key, c.key) << c.name;
        EXPECT_EQ(menu.choice, c.choice) << c.name;
    }
}

TEST_F(Menus, AMenuOnTheScreen) {
    menu.choice = 1;
    drawMenu(menu);
    // "Save as" sets the width: 7 letters, a space on each side and the frame make 11 columns. The
    // title leaves 5 of the 9 inner columns over, 2 to its left and 3 to its right.
    EXPECT_EQ(trimmedRows(2, 6), (Rows{"    ┌──File───┐", "    │ New     │", "    │ Open    │",
                                       "    │ Save as │", "    │ Exit    │", "    └─────────┘"}));
    // A cell is four hex digits, attribute then character, and a space, so column n starts at n *
    // 5. Five cells take 24 characters without the last space. The O of Open is 70 too: the bar's
    // attribute wins over the hot letter's.
    EXPECT_EQ(hexRows(4, 1)[0].substr(5 * 5, 24), "7020 704F 7070 7065 706E") << "the bar";
    // Only the second 'a' of "Save as" is 1E, so the colour follows the ~ and not the first
    // matching letter.
    EXPECT_EQ(hexRows(5, 1)[0].substr(5 * 5, 34), "1F20 1F53 1F61 1F76 1F65 1F20 1E61")
        << "the hot letter after ~";
}

TEST_F(Menus, AMenuWithMarginsAWidthAndATitleInItsOwnColour) {
    // The margin adds a blank row above and below the items and a blank column on each side, while
    // the width counts the frame. The box is 16 columns by 4 + 2 + 2 = 8 rows, and the first item
    // moves down to row 4.
    menu.margin = 1;
    menu.width = 16;
    menu.titleAttribute = 0x1E;
    drawMenu(menu);
    EXPECT_EQ(trimmedRows(2, 8),
              (Rows{"    ┌─────File─────┐", "    │              │", "    │  New         │",
                    "    │  Open        │", "    │  Save as     │", "    │  Exit        │",
                    "    │              │", "    └──────────────┘"}));
    EXPECT_EQ(hexRows(2, 1)[0].substr(10 * 5, 4), "1E46") << "the title";
    EXPECT_EQ(hexRows(4, 1)[0].substr(5 * 5, 14), "1F20 7020 704E") << "the bar inside the margin";
    const auto click = [this](int16_t row, int16_t column) {
        return stepMenu(menu, mouseStep(MouseEventKind::click, row, column).event).outcome;
    };
    // The ignored clicks come first, on the same menu, so the last one also shows that it is still
    // usable after them. Row 5 is now item 5 - 4 = 1, where without the margin it was item 2.
    EXPECT_EQ(click(3, 8), StepOutcome::ignored) << "the margin above the items";
    EXPECT_EQ(click(4, 5), StepOutcome::ignored) << "the margin beside the bar";
    EXPECT_EQ(click(5, 8), StepOutcome::finished);
    EXPECT_EQ(menu.choice, 1);
}

TEST_F(Menus, AMenuBarByKeysAndClicks) {
    using namespace key;
    struct Case {
        const char* name;
        std::vector<testing_support::ScriptStep> steps;
        StepOutcome outcome;  // of the last step
        int16_t key;
        uint8_t selected;
        bool pulledDown;
        uint8_t choice;
    };
    // Edit's title covers columns 8 to 11, so a click at column 9 opens it. Its frame starts on
    // row 1 and its items on row 2, which makes a click on row 4 item 2, Paste. Esc works in two
    // stages: the first closes the pull-down and is taken, the second finishes the bar.
    const Case cases[] = {
        {"Right on the bar", {keyStep(right)}, StepOutcome::taken, right, 1, false, 0},
        {"Left goes round", {keyStep(left)}, StepOutcome::taken, left, 2, false, 0},
        {"Down pulls the menu down", {keyStep(down)}, StepOutcome::taken, down, 0, true, 0},
        {"a title's hot letter", {keyStep('e')}, StepOutcome::taken, 'e', 1, true, 0},
        {"Right to the next menu",
         {keyStep(enter), keyStep(right)},
         StepOutcome::taken,
         right,
         1,
         true,
         0},
        {"an item by its letter",
         {keyStep('h'), keyStep('a')},
         StepOutcome::finished,
         enter,
         2,
         false,
         1},
        {"an item by Down and Enter",
         {keyStep('e'), keyStep(down), keyStep(down), keyStep(enter)},
         StepOutcome::finished,
         enter,
         1,
         false,
         2},
        {"Esc puts the menu away",
         {keyStep('f'), keyStep(esc)},
         StepOutcome::taken,
         esc,
         0,
         false,
         0},
        {"and Esc again leaves",
         {keyStep('f'), keyStep(esc), keyStep(esc)},
         StepOutcome::finished,
         esc,
         0,
         false,
         0},
        {"a click on a title",
         {mouseStep(MouseEventKind::click, 0, 9)},
         StepOutcome::taken,
         0,
         1,
         true,
         0},
        {"a click on an item",
         {mouseStep(MouseEventKind::click, 0, 9), mouseStep(MouseEventKind::click, 4, 10)},
         StepOutcome::finished,
         enter,
         1,
         false,
         2},
        {"a click elsewhere",
         {keyStep('f'), mouseStep(MouseEventKind::click, 20, 60)},
         StepOutcome::finished,
         0,
         0,
         false,
         0},
    };
    for (const Case& c : cases) {
        SetUp();
        fillScreen(0x17, "\xB0");
        drawMenuBar(bar);
        StepResult result;
        for (const auto& step : c.steps) {
            result = stepMenuBar(bar, step.event);
        }
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.key, c.key) << c.name;
        EXPECT_EQ(bar.selected, c.selected) << c.name;
        EXPECT_EQ(bar.layer.pushed, c.pulledDown) << c.name;
        // The choice is compared only once the bar has finished; the 0 in the other cases is a
        // filler.
        if (result.outcome == StepOutcome::finished) {
            EXPECT_EQ(bar.pullDown.choice, c.choice) << c.name;
        }
        // Some cases end with a menu still pulled down. Its layer is recorded in the bar, which
        // the next SetUp overwrites, so it has to be popped first.
        popLayer(bar.layer);
    }
}

// A pull-down over the screen, then the screen as it was once the bar is left.
TEST_F(Menus, APullDownIsALayerThatPutsTheScreenBack) {
    fillScreen(0x17, "\xB0");
    drawMenuBar(bar);
    const std::string before = hexDump();
    stepMenuBar(bar, keyStep('e').event);
    // Redrawing with the menu open must show it still and must not spoil the cells saved beneath
    // it, which the last comparison depends on.
    drawMenuBar(bar);
    const Rows shown = trimmedRows(0, 6);
    const Rows wanted = {"  File  Edit  Help", "░░░░░░┌───────┐░", "░░░░░░│ Cut   │░",
                         "░░░░░░│ Copy  │░",   "░░░░░░│ Paste │░", "░░░░░░└───────┘░"};
    for (size_t i = 0; i < wanted.size(); ++i) {
        // rfind from position 0 tests for a prefix, as the rest of each row is only background.
        EXPECT_EQ(shown[i].rfind(wanted[i], 0), 0u) << shown[i];
    }
    EXPECT_EQ(hexRows(0, 1)[0].substr(7 * 5, 24), "0720 0745 0764 0769 0774") << "Edit selected";
    EXPECT_EQ(stepMenuBar(bar, keyStep(key::esc).event).outcome, StepOutcome::taken);
    EXPECT_EQ(stepMenuBar(bar, keyStep(key::esc).event).outcome, StepOutcome::finished);
    EXPECT_EQ(hexDump(), before);
}

TEST_F(Menus, AResizeWhileAPullDownIsOpen) {
    using testing_support::keySteps;
    // Static, like the bar below, so that lambdas without captures can use them.
    static ScreenCell room[400];
    const auto scene = [](const InputSource& input) {
        static MenuBar b;
        // The static bar outlives a run, so each run has to start it afresh.
        b = MenuBar{};
        b.menus = menus;
        b.count = 3;
        b.buffer = room;
        b.bufferCells = 400;
        setScreenDraw(
            [](void*) {
                fillScreen(0x17, "\xB0");
                drawMenuBar(b);
            },
            nullptr);
        // The first picture is painted here with the same calls as the callback, which is only
        // registered above.
        fillScreen(0x17, "\xB0");
        drawMenuBar(b);
        // None of the scripted keys chooses an item or leaves the bar, so the run ends as stopped
        // and not as finished.
        EXPECT_EQ(runMenuBar(b, input).outcome, StepOutcome::stopped);
    };
    const auto fresh = [this] {
        SetUp();
    };
    using namespace key;
    // Help is the widest pull-down: 14 letters, two spaces and the frame make 18 columns.
    testing_support::expectSameAfterResize(fresh, scene, keySteps({'h'}), keySteps({down}), 12, 20);
    // Right moves from File's open menu to Edit's, so the open pull-down is one that has replaced
    // another.
    testing_support::expectSameAfterResize(fresh, scene, keySteps({'f', right}), {}, 30, 100);
}

}  // namespace
}  // namespace pcscreen
