/*
 * Draws a tool, then feeds it key and mouse events until a step finishes or stops, or the source
 * reports a stop. Taken and refused steps are followed by a redraw, ignored ones are not.
 */
#include "include/pcscreen/run.h"

#include "include/pcscreen/layers.h"
#include "toolkit/layers/layers_stopped.h"

namespace pcscreen {

StepResult run(const Tool& tool, const InputSource& input) {
    if (tool.draw != nullptr) {
        tool.draw(tool.state);
    }
    for (;;) {
        const Event e = nextEvent(input);
        switch (e.kind) {
        case EventKind::none:
            continue;
        case EventKind::stop:
            // Must precede the return: callers pop their layers on the way out, which would
            // otherwise repaint the screen.
            toolkit::holdLayersShown();
            return {StepOutcome::stopped, 0, nullptr};
        case EventKind::resize:
            redrawLayers();
            if (tool.draw != nullptr) {
                tool.draw(tool.state);
            }
            continue;
        case EventKind::key:
        case EventKind::mouse:
            break;
        }
        if (tool.step == nullptr) {
            continue;
        }
        const StepResult r = tool.step(tool.state, e);
        if (r.outcome == StepOutcome::finished || r.outcome == StepOutcome::stopped) {
            return r;
        }
        if (r.outcome != StepOutcome::ignored && tool.draw != nullptr) {
            tool.draw(tool.state);
        }
    }
}

}  // namespace pcscreen
