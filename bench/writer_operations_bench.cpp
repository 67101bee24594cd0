// pcscreen's screen writers through their core routines, on the virtual PC with its video
// memory reached as real video memory is (no access observer), each storing the cells that its
// limit kernel and its peers store.
#include "bench/machine_fixture.h"
#include "bench/operation.h"
#include "bench/workload.h"
#include "core/video/fill_screen.h"
#include "core/video/text_writers.h"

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

const int registered[] = {
    registerOperation(
        {"pcscreen/fill_2000", 80 * 25, cls, startMachine25, stopMachine, currentScreen}),
    registerOperation(
        {"pcscreen/fill_4000", 80 * 50, cls, startMachine50, stopMachine, currentScreen}),
    registerOperation({"pcscreen/text_80", 80, text80, startMachine25, stopMachine, currentScreen}),
    registerOperation(
        {"pcscreen/text_80x25", 80 * 25, text80x25, startMachine25, stopMachine, currentScreen}),
    registerOperation(
        {"pcscreen/field_80", fieldWidth, field80, startMachine25, stopMachine, currentScreen}),
};

}  // namespace

}  // namespace pcscreen::bench
