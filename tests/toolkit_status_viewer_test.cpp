// The status line (what it draws, the key a click on a label presses, the source that hands it
// in as typed) and the text viewer (key scripts, the search, a resize while it is open).
#include <pcscreen/key_codes.h>
#include <pcscreen/status_line.h>
#include <pcscreen/text_viewer.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/toolkit_fixture.h"
#include "tests/toolkit_resize_script.h"

namespace pcscreen {
namespace {

using testing_support::keyStep;
using testing_support::mouseStep;
using testing_support::Rows;

// Tests a status line and a text viewer, each set up afresh by its own fixture before a test. The
// status line is drawn, then asked which key a click stands for, then wrapped round a scripted
// source so that clicks arrive among other events. The viewer is stepped a key at a time and
// judged by its outcome, top line and matched line, then by the cells it draws, and last run whole
// through viewText with a resize on the way. Its texts come from one forty-line report in which
// two lines carry an extra ending for the searches to find.
const StatusKey statusKeys[] = {
    {key::f1, "F1 Help"}, {key::enter, "Enter Edit"}, {key::esc, "Esc Leave"}};

class StatusLines : public testing_support::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        line.keys = statusKeys;
        line.count = 3;
        line.attribute = 0x70;
        // Differs from the line's own attribute, so the hex check can tell a key's name from the
        // words after it.
        line.keyAttribute = 0x74;
    }
    StatusLine line;
};

TEST_F(StatusLines, LabelsAcrossTheLastRowAndTheKeysTheirClicksPress) {
    drawStatusLine(line);
    EXPECT_EQ(trimmedRows(24, 1)[0], " F1 Help  Enter Edit  Esc Leave");
    // A cell is written as its attribute and then its character: 7446 is an F in 0x74, 7048 an H
    // in 0x70. Five cells of four digits and the four blanks between them make the 24 characters.
    EXPECT_EQ(hexRows(24, 1)[0].substr(0, 24), "7020 7446 7431 7020 7048")
        << "F1 in its own colour";
    struct Case {
        int16_t row;
        int16_t column;
        MouseEventKind kind;
        int16_t key;
    };
    // The labels stand at columns 1 to 7, 10 to 19 and 22 to 30, so 7 and 30 are last columns that
    // still count, while 8 and 31 fall just past a label. A double click counts as a click; a
    // press alone gives 0, as does the right column on another row.
    const Case cases[] = {
        {24, 1, MouseEventKind::click, key::f1},
        {24, 7, MouseEventKind::click, key::f1},
        {24, 8, MouseEventKind::click, 0},
        {24, 10, MouseEventKind::click, key::enter},
        {24, 30, MouseEventKind::doubleClick, key::esc},
        {24, 31, MouseEventKind::click, 0},
        {23, 1, MouseEventKind::click, 0},
        {24, 1, MouseEventKind::press, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(statusLineKey(line, mouseStep(c.kind, c.row, c.column).event.mouse), c.key)
            << c.row << ":" << c.column;
    }
}

// Through the source, a click on a label comes as its key, in its place among the others.
TEST_F(StatusLines, AClickOnALabelComesInAsItsKey) {
    testing_support::ScriptInput script({keyStep('a'), mouseStep(MouseEventKind::press, 24, 12),
                                         mouseStep(MouseEventKind::click, 24, 12),
                                         mouseStep(MouseEventKind::click, 5, 5), keyStep('b')});
    StatusInput state;
    state.line = &line;
    state.inner = script.source();
    const InputSource source = statusLineInput(state);
    std::vector<std::string> seen;
    for (Event e = nextEvent(source); e.kind != EventKind::stop; e = nextEvent(source)) {
        seen.push_back(e.kind == EventKind::key ? "key " + std::to_string(e.key)
                                                : "mouse " + std::to_string(e.mouse.row));
    }
    // Column 12 lies in the Enter label. The press there passes through as a mouse event and the
    // click after it turns into key 13, while the click on row 5 stays a mouse event.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"key 97", "mouse 24", "key 13", "mouse 5", "key 98"}));
}

// A label whose key is a hot key runs its handler, as the key typed does, over whatever tool reads
// the source: the click comes in as nothing.
TEST_F(StatusLines, AClickOnAHotKeysLabelRunsItsHandler) {
    // Static because the handler is a lambda without captures. It is set to 0 separately, since a
    // static keeps its value if the test is run again in the same process.
    static int ran;
    ran = 0;
    ASSERT_EQ(setHotKey(key::f1, [](int16_t) -> int16_t { return ++ran; }), 1);
    testing_support::ScriptInput script({mouseStep(MouseEventKind::click, 24, 2), keyStep('b')});
    StatusInput state;
    state.line = &line;
    state.inner = script.source();
    const InputSource source = statusLineInput(state);
    std::vector<int16_t> keys;
    for (Event e = nextEvent(source); e.kind != EventKind::stop; e = nextEvent(source)) {
        // The click that ran the handler still arrives as an event of kind none, which has to be
        // skipped here without ending the loop; only stop ends it.
        if (e.kind != EventKind::none) {
            keys.push_back(e.key);
        }
    }
    // The handler is set outside the fixture's own members, so the test takes it off again itself.
    setHotKey(key::f1, nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(keys, (std::vector<int16_t>{'b'}));
}

// Forty lines of a report.
void reportLine(void*, uint16_t index, char* buffer, uint16_t size) {
    // Lines count from 0. Only 17 and 31 hold the word rent, in different case, and a search for
    // it must visit both.
    std::snprintf(buffer, size, "Line %02u of the report%s", index,
                  index == 17   ? ": the rent is due"
                  : index == 31 ? ": the RENT is paid"
                                : "");
}

class Viewer : public testing_support::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        viewer = TextViewer{};
        viewer.title = " Report ";
        viewer.line = reportLine;
        viewer.lineCount = 40;
        // Two of the twelve rows are the border, which leaves a page of ten lines. With forty
        // lines the top line can therefore go no further than 30.
        viewer.rows = 12;
        viewer.columns = 40;
        viewer.attribute = 0x1F;
    }
    StepResult press(int16_t key) { return stepTextViewer(viewer, keyStep(key).event); }
    TextViewer viewer;
};

TEST_F(Viewer, KeysScrollAndTheSearchFinds) {
    using namespace key;
    struct Case {
        const char* name;
        std::vector<int16_t> keys;
        StepOutcome outcome;  // of the last key
        uint16_t topLine;
        int32_t matchLine;
    };
    const Case cases[] = {
        {"Down", {down, down}, StepOutcome::taken, 2, -1},
        {"Up at the top", {up}, StepOutcome::taken, 0, -1},
        {"PgDn a page of ten", {pageDown}, StepOutcome::taken, 10, -1},
        {"End shows the last page", {end}, StepOutcome::taken, 30, -1},
        {"PgDn past the end", {pageDown, pageDown, pageDown, pageDown}, StepOutcome::taken, 30, -1},
        {"Home", {end, home}, StepOutcome::taken, 0, -1},
        {"a search scrolls to its line", {'r', 'e', 'n', 't'}, StepOutcome::taken, 17, 17},
        {"F3 finds the next, in either case", {'r', 'e', 'n', 't', f3}, StepOutcome::taken, 30, 31},
        {"and round to the first", {'r', 'e', 'n', 't', f3, enter}, StepOutcome::taken, 17, 17},
        {"a text no line holds", {'r', 'e', 'n', 't', 'x'}, StepOutcome::ignored, 17, 17},
        {"Backspace shortens it",
         {'r', 'e', 'n', 't', 'x', backspace, backspace, 'n'},
         StepOutcome::taken,
         17,
         17},
        {"Enter with no search goes back", {down, enter}, StepOutcome::finished, 1, -1},
        {"Esc goes back", {'r', 'e', esc}, StepOutcome::finished, 0, 0},
    };
    for (const Case& c : cases) {
        // Every case needs a viewer with no search text and its top at 0, so the setup is run
        // again inside the loop.
        SetUp();
        drawTextViewer(viewer);
        StepResult result;
        for (const int16_t k : c.keys) {
            result = press(k);
        }
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(viewer.topLine, c.topLine) << c.name;
        EXPECT_EQ(viewer.matchLine, c.matchLine) << c.name;
    }
}

TEST_F(Viewer, TheViewerOnTheScreen) {
    drawTextViewer(viewer);
    // No line before 17 holds a "d", so the first letter already scrolls there and the next two
    // keep it.
    for (const int16_t k : {'d', 'u', 'e'}) {
        press(k);
    }
    drawTextViewer(viewer);
    const Rows rows = trimmedRows(6, 12);
    // The line found at the top, cut to the box, its match in the match's colour.
    EXPECT_EQ(rows[0], "                    ┌─────────────── Report ───────────────┐");
    // The box is 40 wide, and a border and a blank on each side leave 36 columns. The line has 38
    // characters, so "due" loses its last two.
    EXPECT_EQ(rows[1], "                    │ Line 17 of the report: the rent is d │");
    EXPECT_EQ(rows[2], "                    │ Line 18 of the report                │");
    EXPECT_EQ(rows[11], "                    └─ Find: due ──────────────────────────┘");
    // The text starts at column 22, so its 36th and last character, the "d", is at column 57. Five
    // characters a cell put column 56 at offset 280, and the three cells read show the match
    // between two in the plain attribute.
    EXPECT_EQ(hexRows(7, 1)[0].substr(56 * 5, 14), "1F20 7064 1F20");
}

TEST_F(Viewer, AResizeWhileTheViewerIsOpen) {
    using testing_support::keySteps;
    // The largest size tried below is 50 by 132, or 6600 cells, so the room holds a whole screen
    // at each of them.
    static ScreenCell room[8000];
    const auto scene = [](const InputSource& input) {
        setScreenDraw([](void*) { fillScreen(0x17, "\xB0"); }, nullptr);
        fillScreen(0x17, "\xB0");
        TextViewer v;
        v.title = " Report ";
        v.line = reportLine;
        v.lineCount = 40;
        v.attribute = 0x1F;
        v.buffer = room;
        v.bufferCells = 8000;
        // None of the scripts leaves the viewer, so it is still open when the events run out.
        EXPECT_EQ(viewText(v, input).outcome, StepOutcome::stopped);
    };
    const auto fresh = [this] {
        SetUp();
    };
    using namespace key;
    testing_support::expectSameAfterResize(fresh, scene, keySteps({end}), keySteps({up}), 12, 44);
    testing_support::expectSameAfterResize(fresh, scene, keySteps({'p', 'a', 'i'}), {}, 30, 100);
    testing_support::expectSameAfterResize(fresh, scene, keySteps({down, down}), keySteps({down}),
                                           50, 132);
}

}  // namespace
}  // namespace pcscreen
