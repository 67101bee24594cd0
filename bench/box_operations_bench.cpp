// pcscreen's boxes and shadows through their core routines, on the virtual PC with its video
// memory reached as real video memory is (no access observer), each storing the cells that its
// limit kernel and its peers store.
#include "bench/machine_fixture.h"
#include "bench/operation.h"
#include "bench/workload.h"
#include "core/boxes/box.h"
#include "core/boxes/shadow.h"
#include "core/boxes/shadow_settings.h"

namespace pcscreen::bench {

namespace {

void boxFilled80x25() {
    drawBox(0, 0, 24, 79, singleFrameFilled, 0x1F);
}

// Below and to the right, two columns wide, keeping the screen's characters.
void startShadowedBox() {
    startMachine25();
    setShadowType(3, 0x08, "\xFF\xFF\x01");
}

void box40x10Shadow() {
    drawBox(box40Top, box40Left, box40Bottom, box40Right, singleFrameFilled, 0x1F);
}

// The strip below a rectangle as wide as the screen: row 11, keeping the screen's characters.
void startStrip() {
    startMachine25();
    setShadowType(2, 0x08, "\xFF\xFF");
}

void shadowStrip80() {
    drawShadow(0, 0, 10, 79);
}

const int registered[] = {
    registerOperation({"pcscreen/box_filled_80x25", 80 * 25, boxFilled80x25, startMachine25,
                       stopMachine, currentScreen}),
    registerOperation({"pcscreen/box_40x10_shadow", box40ShadowedCells, box40x10Shadow,
                       startShadowedBox, stopMachine, currentScreen}),
    registerOperation(
        {"pcscreen/shadow_strip_80", 80, shadowStrip80, startStrip, stopMachine, currentScreen}),
};

}  // namespace

}  // namespace pcscreen::bench
