// A scripted input source for the toolkit's tests that resizes: keys, mouse events and resizes of
// the virtual PC's screen handed out in turn, then stop for ever; and the check that a layer open
// over a resize shows what the same input gives at the new size from the start.
#pragma once

#include <gtest/gtest.h>
#include <pcscreen/events.h>

#include <functional>
#include <string>
#include <vector>

#include "host/api/screen_dumps.h"
#include "host/api/screen_fit.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::testing_support {

struct ScriptStep {
    Event event;
    api::ScreenSize size;  // of a resize: the screen's new size
};

inline ScriptStep keyStep(int16_t key) {
    ScriptStep s;
    s.event.kind = EventKind::key;
    s.event.key = key;
    return s;
}

inline ScriptStep mouseStep(MouseEventKind kind, int16_t row, int16_t column, int16_t notches = 0) {
    ScriptStep s;
    s.event.kind = EventKind::mouse;
    s.event.mouse = {kind, kind == MouseEventKind::wheel ? ButtonMask{0} : leftButton, row, column,
                     notches};
    return s;
}

inline ScriptStep resizeStep(int rows, int columns) {
    ScriptStep s;
    s.event.kind = EventKind::resize;
    s.size = {rows, columns};
    return s;
}

inline std::vector<ScriptStep> keySteps(const std::vector<int16_t>& keys) {
    std::vector<ScriptStep> steps;
    for (const int16_t k : keys) {
        steps.push_back(keyStep(k));
    }
    return steps;
}

class ScriptInput {
public:
    explicit ScriptInput(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    InputSource source() { return {read, this}; }
    bool done() const { return next_ >= steps_.size(); }
    // The screen as the script ran out: the tools still open.
    const std::string& screenAtStop() const { return atStop_; }
    const std::string& textAtStop() const { return textAtStop_; }

private:
    static Event read(void* context) {
        auto& self = *static_cast<ScriptInput*>(context);
        if (self.done()) {
            if (self.atStop_.empty()) {
                self.atStop_ = api::hexDump(*vpc::VirtualPC::current());
                self.textAtStop_ = api::textDump(*vpc::VirtualPC::current());
            }
            Event stop;
            stop.kind = EventKind::stop;
            return stop;
        }
        const ScriptStep& step = self.steps_[self.next_++];
        if (step.event.kind == EventKind::resize) {
            api::resizeScreen(*vpc::VirtualPC::current(), step.size);
        }
        return step.event;
    }

    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    std::string atStop_;
    std::string textAtStop_;
};

// The screen as the script ran out, with the scene's tools open, after the steps before, a resize
// to rows by columns and the steps after, and after the same steps at that size from the start.
// start gives a fresh machine for each.
inline void expectSameAfterResize(const std::function<void()>& start,
                                  const std::function<void(const InputSource&)>& scene,
                                  const std::vector<ScriptStep>& before,
                                  const std::vector<ScriptStep>& after, int rows, int columns) {
    std::vector<ScriptStep> resized = before;
    resized.push_back(resizeStep(rows, columns));
    resized.insert(resized.end(), after.begin(), after.end());
    start();
    ScriptInput first(resized);
    scene(first.source());

    std::vector<ScriptStep> all = before;
    all.insert(all.end(), after.begin(), after.end());
    start();
    api::resizeScreen(*vpc::VirtualPC::current(), {rows, columns});
    ScriptInput second(all);
    scene(second.source());
    EXPECT_FALSE(first.screenAtStop().empty());
    EXPECT_TRUE(first.screenAtStop() == second.screenAtStop())
        << "after the resize:\n"
        << first.textAtStop() << "from the start:\n"
        << second.textAtStop();
}

}  // namespace pcscreen::testing_support
