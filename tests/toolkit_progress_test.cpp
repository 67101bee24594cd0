// The progress display: its bar and count, Esc or a stop ending the work, the keys it drops, a
// resize laying it out again; and the text viewer's keys that finish it for the caller.
#include <pcscreen/key_codes.h>
#include <pcscreen/progress.h>
#include <pcscreen/text_viewer.h>

#include <string>
#include <vector>

#include "host/api/screen_fit.h"
#include "tests/toolkit_fixture.h"

namespace pcscreen {
namespace {

// Events handed out one a read, then nothing (kind none) for good.
struct Waiting {
    // The tests read next after a call to learn how many events it consumed. It stops at
    // events.size(), and from then on each read gives a default Event.
    std::vector<Event> events;
    size_t next = 0;
    // The lambda captures nothing, so it can serve as a plain function pointer, and this travels
    // as the context. The Waiting must therefore outlive the source and stay where it is while the
    // source is in use.
    InputSource source() {
        return {[](void* context) {
                    auto& self = *static_cast<Waiting*>(context);
                    return self.next < self.events.size() ? self.events[self.next++] : Event{};
                },
                this};
    }
};

Event keyEvent(int16_t k) {
    Event e;
    e.kind = EventKind::key;
    e.key = k;
    return e;
}

class Progress : public testing_support::ToolkitTest {
protected:
    ScreenCell cells[4096];
    ProgressDisplay progress;
    void SetUp() override {
        ToolkitTest::SetUp();
        progress.title = " Printing ";
        progress.text = "Rent roll";
        progress.width = 40;
        progress.buffer = cells;
        // The size is asked for last because progressCells takes the display itself, with its
        // width and texts already set.
        progress.bufferCells = progressCells(progress);
    }
};

TEST_F(Progress, ShowsTheBarAndTheCountAndPutsTheScreenBack) {
    const std::string before = trimmedRows(0, 25)[10];
    ASSERT_EQ(openProgress(progress), 1);
    Waiting none;
    struct Case {
        uint32_t done, total;
        size_t filled;
        const char* count;
    };
    // The bar has 36 cells, so 50 of 100 fills 50 * 36 / 100 = 18 and 3000000 of 4000000 fills 27.
    // A total of 0 must not be divided by: the bar stays empty and the count is the bare number
    // done.
    for (const Case& c : std::vector<Case>{{0, 100, 0, "0 of 100"},
                                           {50, 100, 18, "50 of 100"},
                                           {100, 100, 36, "100 of 100"},
                                           {3000000, 4000000, 27, "3000000 of 4000000"},
                                           {7, 0, 0, "7"}}) {
        EXPECT_TRUE(showProgress(progress, c.done, c.total, none.source()));
        const std::vector<std::string> rows = textRows(progress.top, 6);
        size_t full = 0;
        size_t empty = 0;
        // Each block is several bytes of UTF-8. Going on from at + 1 lands inside the character
        // just found, but its later bytes cannot begin a match, so no block is counted twice.
        for (size_t at = rows[2].find("\u2588"); at != std::string::npos;
             at = rows[2].find("\u2588", at + 1)) {
            ++full;
        }
        for (size_t at = rows[2].find("\u2591"); at != std::string::npos;
             at = rows[2].find("\u2591", at + 1)) {
            ++empty;
        }
        EXPECT_EQ(full, c.filled) << c.count;
        EXPECT_EQ(full + empty, 36u) << "the box less its border and margins";
        EXPECT_NE(rows[3].find(std::string(c.count) + "   Esc stops"), std::string::npos)
            << rows[3];
        EXPECT_NE(rows[1].find("Rent roll"), std::string::npos);
    }
    closeProgress(progress);
    EXPECT_EQ(trimmedRows(0, 25)[10], before);
}

TEST_F(Progress, EscOrAStopEndsTheWorkAndOtherKeysAreDropped) {
    ASSERT_EQ(openProgress(progress), 1);
    // Both keys go in a single call: next reaches 2 and the work still carries on.
    Waiting typed{{keyEvent('a'), keyEvent(key::enter)}};
    EXPECT_TRUE(showProgress(progress, 1, 10, typed.source()));
    EXPECT_EQ(typed.next, 2u);
    Waiting esc{{keyEvent('a'), keyEvent(key::esc), keyEvent('b')}};
    EXPECT_FALSE(showProgress(progress, 2, 10, esc.source()));
    EXPECT_EQ(esc.next, 2u) << "what follows Esc is left to be read";
    Event stop;
    stop.kind = EventKind::stop;
    // A stop event gives the same false as Esc, so a caller has one result to test for ending its
    // work.
    Waiting stopped{{stop}};
    EXPECT_FALSE(showProgress(progress, 3, 10, stopped.source()));
    closeProgress(progress);
}

TEST_F(Progress, AResizeLaysTheBoxOutAgain) {
    ASSERT_EQ(openProgress(progress), 1);
    const int16_t top = progress.top;
    // The screen changes size before the event is handed over; the event only tells the display to
    // look again.
    api::resizeScreen(pc(), {40, 100});
    Event resized;
    resized.kind = EventKind::resize;
    Waiting resize{{resized}};
    EXPECT_TRUE(showProgress(progress, 5, 10, resize.source()));
    EXPECT_NE(progress.top, top);
    // The count's row is found from the new top, since progress.top was rewritten by the call
    // above.
    EXPECT_NE(textRows(progress.top + 3, 1)[0].find("5 of 10"), std::string::npos);
    closeProgress(progress);
}

void numberedLine(void*, uint16_t index, char* buffer, uint16_t size) {
    std::snprintf(buffer, size, "line %u", index);
}

TEST_F(Progress, TheViewersFinishingKeysComeBackToTheCaller) {
    ScreenCell viewerCells[4096];
    TextViewer viewer;
    viewer.line = numberedLine;
    viewer.lineCount = 100;
    viewer.buffer = viewerCells;
    viewer.bufferCells = textViewerCells(viewer);
    const int16_t keys[] = {key::f2};
    viewer.finishKeys = keys;
    viewer.finishKeyCount = 1;
    Waiting typed{{keyEvent(key::pageDown), keyEvent(key::f2)}};
    const StepResult result = viewText(viewer, typed.source());
    EXPECT_EQ(result.outcome, StepOutcome::finished);
    EXPECT_EQ(result.key, key::f2);
    EXPECT_GT(viewer.topLine, 0) << "the page it was on is kept for its next showing";
}

}  // namespace
}  // namespace pcscreen
