// What a tool says became of one event, and the one loop that every blocking form is: draw, read
// an event, hand it to the tool's step, until the step says it is done or the platform stops the
// program. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/events.h"

namespace pcscreen {

enum class StepOutcome : uint8_t {
    taken,     // the tool used it and goes on
    ignored,   // nothing for this tool: the caller may act on it (F1 for help); the tool goes on
    refused,   // a check kept the user where they are: StepResult::message may say why
    finished,  // the tool is done: StepResult::key says with which key (0: a mouse event)
    stopped,   // the platform ended the program while the tool ran
};

struct StepResult {
    StepOutcome outcome = StepOutcome::ignored;
    int16_t key = 0;
    const char* message = nullptr;  // of a refusal: the text to show, or null
};

// A tool as the loop sees it: its state, a draw that lays it out from screenGeometry() and its
// own relative position (so that it can be laid out again after a resize), and a step.
struct Tool {
    void* state = nullptr;
    void (*draw)(void* state) = nullptr;
    StepResult (*step)(void* state, const Event& event) = nullptr;
};

// Draws the tool, then reads events and steps it until a step finishes it; the tool is drawn
// again after each step that was not ignored. On a resize the application's screen and every
// layer are laid out again and drawn bottom to top (redrawLayers), then the tool; the step does
// not see the resize. Returns the finishing step's result, or outcome stopped on a stop.
StepResult run(const Tool& tool, const InputSource& input);

}  // namespace pcscreen
