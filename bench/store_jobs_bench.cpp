// The jobs of the tables, each storing the cells that its limit kernel and its peers store, and
// each registered twice: through the public API as a program on the installed package runs it
// (a headless session), and through the same routines on a bare virtual PC off the access path
// (the core's own cost). The calls are the same; only the machine under them differs.
#include <pcscreen/pcscreen.h>

#include <deque>
#include <string>

#include "bench/machine_fixture.h"
#include "bench/operation.h"
#include "bench/session_fixture.h"
#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

void cls() {
    fillScreen(0x17, nullptr);
}

void text80() {
    writeText(10, 0, text80Characters, 0x1F);
}

void text80x25() {
    for (int16_t row = 0; row < 25; ++row) {
        writeText(row, 0, text80Characters, 0x1F);
    }
}

void field80() {
    writeField(10, 0, fieldText, 0x1F, fieldWidth, fieldSkip, 1);
}

void boxFilled80x25() {
    drawBox(0, 0, 24, 79, singleFrameFilled, 0x1F);
}

// Below and to the right, two columns wide, keeping the screen's characters.
template <void (*start)()>
void startShadowedBox() {
    start();
    setShadowType(shadow::belowRight, 0x08, "\xFF\xFF\x01");
}

void box40x10Shadow() {
    drawBox(box40Top, box40Left, box40Bottom, box40Right, singleFrameFilled, 0x1F);
}

// The strip below a rectangle as wide as the screen: row 11, keeping the screen's characters.
template <void (*start)()>
void startStrip() {
    start();
    setShadowType(shadow::below, 0x08, keepCharacters);
}

void shadowStrip80() {
    drawShadow(0, 0, 10, 79);
}

// Every job on one kind of machine, its names under group ("api/JOB", "pcscreen/JOB").
template <void (*start25)(), void (*start50)(), void (*stop)()>
int registerJobs(const std::string& group) {
    const Operation jobs[] = {
        {"fill_2000", 80 * 25, cls, start25, stop, currentScreen},
        {"fill_4000", 80 * 50, cls, start50, stop, currentScreen},
        {"text_80", 80, text80, start25, stop, currentScreen},
        {"text_80x25", 80 * 25, text80x25, start25, stop, currentScreen},
        {"field_80", fieldWidth, field80, start25, stop, currentScreen},
        {"box_filled_80x25", 80 * 25, boxFilled80x25, start25, stop, currentScreen},
        {"box_40x10_shadow", box40ShadowedCells, box40x10Shadow, startShadowedBox<start25>, stop,
         currentScreen},
        {"shadow_strip_80", 80, shadowStrip80, startStrip<start25>, stop, currentScreen},
    };
    // The registry keeps the names' pointers, so the joined names live as long as the program.
    static std::deque<std::string> names;
    for (Operation job : jobs) {
        job.name = names.emplace_back(group + "/" + job.name).c_str();
        registerOperation(job);
    }
    return 0;
}

const int registered[] = {
    registerJobs<startSession25, startSession50, stopSession>("api"),
    registerJobs<startMachine25, startMachine50, stopMachine>("pcscreen"),
};

}  // namespace

}  // namespace pcscreen::bench
