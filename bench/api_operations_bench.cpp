// The jobs through the public API, as a program on the installed package writes them: a
// headless session and the calls of <pcscreen/pcscreen.h>.
#include <pcscreen/pcscreen.h>

#include "bench/machine_fixture.h"
#include "bench/operation.h"
#include "bench/session_fixture.h"
#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

// The size is not an argument here. The session that the setup opened decides it, so this one job
// serves both fills: 80 x 25 = 2000 cells, or 80 x 50 = 4000.
void cls() {
    fillScreen(0x17, nullptr);
}

void text80() {
    writeText(10, 0, text80Characters, 0x1F);
}

void text80x25() {
    // One call a row, so the per-call cost is counted 25 times for its 2000 cells, against once
    // for 80 in text80.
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

// box40x10Shadow names no shadow in its own call, so it depends on this setup, which also keeps
// the setting out of the counted runs.
void startShadowedBox() {
    startSession25();
    setShadowType(shadow::belowRight, 0x08, "\xFF\xFF\x01");
}

void box40x10Shadow() {
    drawBox(box40Top, box40Left, box40Bottom, box40Right, singleFrameFilled, 0x1F);
}

void startStrip() {
    startSession25();
    setShadowType(shadow::below, 0x08, keepCharacters);
}

// Corners are inclusive: rows 0 to 10 put the strip on row 11, and columns 0 to 79 make it 80
// cells.
void shadowStrip80() {
    drawShadow(0, 0, 10, 79);
}

// The initialisers run before main, so the operations are registered by the time it walks them.
const int registered[] = {
    registerOperation({"api/fill_2000", 80 * 25, cls, startSession25, stopSession, currentScreen}),
    registerOperation({"api/fill_4000", 80 * 50, cls, startSession50, stopSession, currentScreen}),
    registerOperation({"api/text_80", 80, text80, startSession25, stopSession, currentScreen}),
    registerOperation(
        {"api/text_80x25", 80 * 25, text80x25, startSession25, stopSession, currentScreen}),
    registerOperation(
        {"api/field_80", fieldWidth, field80, startSession25, stopSession, currentScreen}),
    registerOperation({"api/box_filled_80x25", 80 * 25, boxFilled80x25, startSession25, stopSession,
                       currentScreen}),
    registerOperation({"api/box_40x10_shadow", box40ShadowedCells, box40x10Shadow, startShadowedBox,
                       stopSession, currentScreen}),
    registerOperation(
        {"api/shadow_strip_80", 80, shadowStrip80, startStrip, stopSession, currentScreen}),
};

}  // namespace

}  // namespace pcscreen::bench
