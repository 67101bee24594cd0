// Events from a headless session's key script: keys and mouse events in the order the script
// made them, a resize for a change of the rows or the columns alone, and a stop once every step
// was read; the run loop returning on that stop.
#include <gtest/gtest.h>
#include <pcscreen/events.h>
#include <pcscreen/key_codes.h>
#include <pcscreen/run.h>
#include <pcscreen/session.h>

#include <memory>
#include <string>
#include <vector>

#include "core/binding/static_records.h"

namespace pcscreen {
namespace {

std::string describe(const Event& e) {
    switch (e.kind) {
    case EventKind::key:
        return "key " + std::to_string(e.key);
    case EventKind::mouse: {
        static const char* const kinds[] = {"none", "press", "release", "click", "double", "wheel"};
        return std::string(kinds[static_cast<int>(e.mouse.kind)]) + " " +
               std::to_string(e.mouse.row) + ":" + std::to_string(e.mouse.column);
    }
    case EventKind::resize: {
        const ScreenGeometry g = screenGeometry();
        return "resize " + std::to_string(g.columns) + "x" + std::to_string(g.rows);
    }
    case EventKind::stop:
        return "stop";
    case EventKind::none:
        break;
    }
    return "none";
}

class Events : public ::testing::Test {
protected:
    void TearDown() override {
        session_.reset();
        resetStaticRecords();
    }
    bool start(const std::string& keys) {
        resetStaticRecords();
        SessionOptions options;
        options.keys = keys;
        std::string error;
        session_ = Session::headless(options, error);
        EXPECT_TRUE(session_) << error;
        mousePresent();
        return session_ != nullptr;
    }
    // Every event up to the stop (and one read after it), none left out.
    std::vector<std::string> readAll() {
        StandardInput state;
        const InputSource input = standardInput(state);
        std::vector<std::string> seen;
        for (int reads = 0; reads < 10000; ++reads) {
            const Event e = nextEvent(input);
            if (e.kind == EventKind::none) {
                continue;
            }
            seen.push_back(describe(e));
            if (e.kind == EventKind::stop) {
                seen.push_back(describe(nextEvent(input)));
                break;
            }
        }
        return seen;
    }

    std::unique_ptr<Session> session_;
};

struct OrderCase {
    const char* name;
    const char* keys;
    std::vector<std::string> events;
};

TEST_F(Events, ComeInTheOrderTheScriptMadeThem) {
    const OrderCase cases[] = {
        {"a key after a click",
         "Click:11:35,Esc",
         {"press 11:35", "release 11:35", "click 11:35", "key 27", "stop", "stop"}},
        {"keys either side of a click",
         "a,Click:2:3,b",
         {"key 97", "press 2:3", "release 2:3", "click 2:3", "key 98", "stop", "stop"}},
        {"the last click read before the stop",
         "Click:0:0,Click:0:1",
         {"press 0:0", "release 0:0", "click 0:0", "press 0:1", "release 0:1", "click 0:1", "stop",
          "stop"}},
        {"columns alone, rows alone, both",
         "Resize:100x25,Resize:100x30,Resize:90x40,x",
         {"resize 100x25", "resize 100x30", "resize 90x40", "key 120", "stop", "stop"}},
        {"a resize to the same size is no resize", "Resize:80x25,y", {"key 121", "stop", "stop"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (start(c.keys)) {
            EXPECT_EQ(readAll(), c.events);
        }
    }
}

// The script's end waits for the program to look at the mouse after the last click's release.
TEST_F(Events, TheScriptEndsOnceTheLastClickWasRead) {
    ASSERT_TRUE(start("Click:0:0"));
    readKeyPass();  // the press
    MouseTracker tracker;
    nextMouseEvent(tracker);
    readKeyPass();  // the release
    EXPECT_EQ(session_->poll(), SessionEvent::none);
    EXPECT_EQ(nextMouseEvent(tracker).kind, MouseEventKind::release);
    EXPECT_EQ(nextMouseEvent(tracker).kind, MouseEventKind::click);
    EXPECT_EQ(session_->poll(), SessionEvent::finished);
}

struct Counting {
    int keys = 0;
    int draws = 0;
};

// A blocking tool is drawn again after a resize of the columns alone and of the rows alone, and
// returns on the stop.
TEST_F(Events, RunReturnsOnTheStop) {
    ASSERT_TRUE(start("a,Resize:100x25,b,Resize:100x30,Click:3:4,c"));
    Counting counting;
    Tool tool;
    tool.state = &counting;
    tool.draw = [](void* state) {
        ++static_cast<Counting*>(state)->draws;
    };
    tool.step = [](void* state, const Event& e) {
        static_cast<Counting*>(state)->keys += e.kind == EventKind::key ? 1 : 0;
        return StepResult{StepOutcome::ignored};
    };
    StandardInput state;
    const StepResult r = run(tool, standardInput(state));
    EXPECT_EQ(r.outcome, StepOutcome::stopped);
    EXPECT_EQ(counting.keys, 3);
    EXPECT_EQ(counting.draws, 3) << "at the start and after each resize";
}

}  // namespace
}  // namespace pcscreen
