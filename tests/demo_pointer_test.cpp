// The mouse pointer leaves no stale cell: the driver puts back the cell it saved when the pointer
// hides or moves, so the demo hides it around its drawing. After each script (keys, clicks,
// redraws, help) the screen is the one the demo drew: the same as after a full redraw at the end,
// and, for scripts without clicks, the same as the run without a mouse driver, the pointer's own
// cell aside.
#include <gtest/gtest.h>

#include <pcscreen/session.h>

#include <string>
#include <vector>

#include "demo/host/demo_on_session.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

struct DemoRun {
    std::vector<std::string> hex;  // the final screen, a row a line
    int pointerRow = -1;           // the pointer's cell; -1 without a driver
    int pointerColumn = -1;
};

DemoRun runDemo(const std::string& keys, bool mouse) {
    SessionOptions options;
    options.keys = keys;
    options.startSeconds = 9 * 3600;
    options.mouse = mouse;
    std::string error;
    const std::unique_ptr<Session> session = Session::headless(options, error);
    EXPECT_TRUE(session) << error;
    if (!session) {
        return {};
    }
    demo::runDemoOn(*session);
    DemoRun run;
    std::string line;
    for (const char c : session->hexDump()) {
        if (c == '\n') {
            run.hex.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    const vpc::VirtualPC& pc = *vpc::VirtualPC::current();
    if (mouse) {
        run.pointerRow = pc.mouse().y / 8;
        run.pointerColumn = pc.mouse().x / 8;
    }
    return run;
}

void expectSameScreen(const DemoRun& got, const DemoRun& want, int skipRow, int skipColumn) {
    ASSERT_EQ(got.hex.size(), want.hex.size());
    for (size_t row = 0; row < got.hex.size(); ++row) {
        for (size_t column = 0; column * 5 < got.hex[row].size(); ++column) {
            if (static_cast<int>(row) == skipRow && static_cast<int>(column) == skipColumn) {
                continue;
            }
            ASSERT_EQ(got.hex[row].substr(column * 5, 4), want.hex[row].substr(column * 5, 4))
                << "row " << row << " column " << column;
        }
    }
}

TEST(DemoPointer, NoCellIsLeftThatTheDemoDidNotDraw) {
    struct Case {
        const char* keys;
        bool clicks;
    };
    const Case cases[] = {
        {"", false},
        {"Down,Down", false},
        {"Down,Enter,PgDn,Esc", false},
        {"F1,x", false},
        {"F1,Resize:80x25,x", false},
        {"Resize:80x25,Down", false},
        {"Wait:5,Down", false},
        {"Resize:100x30,Down,Enter", false},
        {"Click:11:35", true},
        {"Click:11:35,Click:12:40,Esc", true},
        {"Click:0:0,Down,Click:24:79", true},
        {"Down,Enter,Click:10:20,Resize:80x25", true},
        {"Click:9:40,Click:9:40", true},
        {"F1,Click:5:5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const DemoRun shown = runDemo(c.keys, true);
        // The whole screen drawn anew at the end, pointer hidden, then shown again.
        ASSERT_FALSE(shown.hex.empty());
        const std::string size =
            std::to_string(shown.hex[0].size() / 5 + 1) + "x" + std::to_string(shown.hex.size());
        const std::string redrawn = std::string(c.keys) + (*c.keys ? "," : "") + "Resize:" + size;
        expectSameScreen(shown, runDemo(redrawn, true), -1, -1);
        if (!c.clicks) {
            expectSameScreen(shown, runDemo(c.keys, false), shown.pointerRow, shown.pointerColumn);
        }
    }
}

// A key typed after a click reaches the demo after it: Esc closes the list that the click
// opened, and the demo goes on to open it again, as the click alone does.
TEST(DemoPointer, AKeyAfterAClickComesAfterIt) {
    const DemoRun once = runDemo("Click:11:35", true);
    ASSERT_FALSE(once.hex.empty());
    expectSameScreen(runDemo("Click:11:35,Esc,Click:11:35", true), once, -1, -1);
    EXPECT_NE(runDemo("Click:11:35,Esc", true).hex, once.hex);
}

}  // namespace
}  // namespace pcscreen
