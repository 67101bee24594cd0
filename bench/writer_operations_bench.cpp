// pcscreen's screen writers through their core routines, on the virtual PC with its video
// memory reached as real video memory is (no access observer), each storing the cells that its
// limit kernel and its ncurses equivalent store.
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

void writeText80() {
    writeText(10, 0, text80Characters, 0x1F);
}

void writeFieldSkipPad() {
    writeField(10, 0, fieldText, 0x1F, fieldWidth, fieldSkip, 1);
}

const int registered[] = {
    registerOperation({"pcscreen/cls_80x25", 80 * 25, cls, startMachine25, stopMachine}),
    registerOperation({"pcscreen/cls_80x50", 80 * 50, cls, startMachine50, stopMachine}),
    registerOperation({"pcscreen/write_text_80", 80, writeText80, startMachine25, stopMachine}),
    registerOperation({"pcscreen/write_field_skip_pad", fieldWidth, writeFieldSkipPad,
                       startMachine25, stopMachine}),
};

}  // namespace

}  // namespace pcscreen::bench
