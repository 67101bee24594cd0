// BENCH.COM: the real-mode cost of each operation of the benchmark table, beside the
// hand-written limit kernels, under DOSBox with its cycle rate fixed (bench/run sets it up).
//
// Each operation runs in chunks of calls with interrupts off, the timer read before and after
// each chunk; an empty function run in the same chunks is taken off, so that what is left is
// the calls' own cost. One line per operation on standard output:
//   name TAB cells per call TAB calls TAB timer counts
// and bench/run turns counts into instructions (cycles per millisecond / 1193.182 a count).
#include <pcscreen/dos/program.h>

#include "bench/realmode/limit_kernels.h"
#include "bench/realmode/pit_timer.h"
#include "bench/workload.h"
#include "core/binding/box_functions.h"
#include "core/binding/screen_functions.h"
#include "core/boxes/box.h"
#include "core/boxes/box_settings.h"
#include "core/boxes/shadow.h"
#include "core/boxes/shadow_settings.h"
#include "core/video/fill_screen.h"
#include "core/video/text_writers.h"
#include "core/video/video_state.h"
#include "dos/kit/call_parameters.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::realmode_bench {

namespace {

using dos::Value;

// Calls a chunk, by the size of the operation: a chunk of at most about 60,000 instructions
// stays inside the counter's 55 ms wrap (165,000 instructions) at 3,000 cycles a millisecond or
// more; bench/run sets 3,000.
constexpr uint16_t screenful = 10;
constexpr uint16_t box = 30;
constexpr uint16_t row = 60;
constexpr uint16_t chunks = 5;

struct Operation {
    const char* name;
    uint16_t cells;
    void (*run)();
    void (*setup)();
    uint16_t calls;  // a chunk
};

// --- set-up -----------------------------------------------------------------------------------

void videoService(uint16_t ax, uint16_t bx = 0) {
    platform::Registers r;
    r.ax = ax;
    r.bx = bx;
    platform::callInterrupt(bios::videoService, r);
}

void freshRecords() {
    videoState = VideoState{};
    shadowSettings = ShadowSettings{};
    boxSettings = BoxSettings{};
    initVideoState();
}

void screen25() {
    videoService(0x0003);
    freshRecords();
}

void screen50() {
    videoService(0x0003);
    videoService(0x1112, 0x0000);
    freshRecords();
}

void shadowedBox() {
    screen25();
    setShadowType(3, 0x08, "\xFF\xFF\x01");
}

void strip() {
    screen25();
    setShadowType(2, 0x08, "\xFF\xFF");
}

// --- the script functions, called as the player calls them ---------------------------------

// The call a script row makes: its values, loaded into the call parameters and run over by the
// function inside the measured calls, as every call of the player and of a kit program is.
struct ScriptCall {
    binding::ScriptFunction function;
    Value values[9];
    uint8_t count;
};
ScriptCall call;

template <decltype(sizeof 0) count>
void prepare(binding::ScriptFunction function, const Value (&values)[count]) {
    static_assert(count <= sizeof call.values / sizeof call.values[0], "room for the values");
    call.function = function;
    for (uint8_t i = 0; i < count; ++i) {
        call.values[i] = values[i];
    }
    call.count = static_cast<uint8_t>(count);
}

void scriptCls() {
    screen50();
    prepare(CLS, {0x17});
}

void scriptPrint() {
    screen25();
    prepare(PRINT, {10, 0, bench::text80Characters, 0x1F});
}

void scriptPrintField() {
    screen25();
    prepare(PRINT, {10, 0, bench::fieldText, 0x1F, bench::fieldWidth, bench::fieldSkip + 1});
}

void scriptBox() {
    screen25();
    prepare(BOX, {0, 0, 24, 79, dos::nil, 0x1F});
}

void scriptShadowedBox() {
    screen25();
    prepare(BOX, {bench::box40Top, bench::box40Left, bench::box40Bottom, bench::box40Right,
                  dos::nil, 0x1F, 3, 0x08, "\xFF\xFF\x01"});
}

void scriptStrip() {
    strip();
    prepare(MAKESHADOW, {0, 0, 10, 79});
}

void scriptCall() {
    dos::runFunction(call.function, call.values, call.count);
}

// --- what is measured ----------------------------------------------------------------------

void empty() {
    asm volatile("" ::: "memory");
}

void cls() {
    fillScreen(0x17, nullptr);
}

void writeText80() {
    writeText(10, 0, bench::text80Characters, 0x1F);
}

void writeFieldSkipPad() {
    writeField(10, 0, bench::fieldText, 0x1F, bench::fieldWidth, bench::fieldSkip, 1);
}

void boxFilled80x25() {
    drawBox(0, 0, 24, 79, nullptr, 0x1F);
}

void box40x10Shadow() {
    drawBox(bench::box40Top, bench::box40Left, bench::box40Bottom, bench::box40Right, nullptr,
            0x1F);
}

void shadowStrip80() {
    drawShadow(0, 0, 10, 79);
}

const Operation operations[] = {
    {"limit/fill_2000", 2000, limitFill2000, screen25, screenful},
    {"limit/fill_4000", 4000, limitFill4000, screen50, screenful},
    {"limit/text_80", 80, limitText80, screen25, row},
    {"limit/field_80", bench::fieldWidth, limitField80, screen25, row},
    {"limit/shadow_strip_80", 80, limitShadowStrip80, screen25, row},
    {"limit/box_filled_80x25", 2000, limitBoxFilled80x25, screen25, screenful},
    {"limit/box_40x10_shadow", bench::box40ShadowedCells, limitBox40x10Shadow, screen25, box},
    {"pcscreen/cls_80x25", 2000, cls, screen25, screenful},
    {"pcscreen/cls_80x50", 4000, cls, screen50, screenful},
    {"pcscreen/write_text_80", 80, writeText80, screen25, row},
    {"pcscreen/write_field_skip_pad", bench::fieldWidth, writeFieldSkipPad, screen25, row},
    {"pcscreen/box_filled_80x25", 2000, boxFilled80x25, screen25, screenful},
    {"pcscreen/box_40x10_shadow", bench::box40ShadowedCells, box40x10Shadow, shadowedBox, box},
    {"pcscreen/shadow_strip_80", 80, shadowStrip80, strip, row},
    {"binding/CLS_80x50", 4000, scriptCall, scriptCls, screenful},
    {"binding/PRINT_80", 80, scriptCall, scriptPrint, row},
    {"binding/PRINT_field_skip_pad", bench::fieldWidth, scriptCall, scriptPrintField, row},
    {"binding/BOX_filled_80x25", 2000, scriptCall, scriptBox, screenful},
    {"binding/BOX_40x10_shadow", bench::box40ShadowedCells, scriptCall, scriptShadowedBox, box},
    {"binding/MAKESHADOW_80", 80, scriptCall, scriptStrip, row},
};

// Timer counts of a chunk of calls, interrupts off.
uint16_t chunk(void (*run)(), uint16_t calls) {
    platform::disableInterrupts();
    const uint16_t before = readTimer();
    for (uint16_t i = 0; i < calls; ++i) {
        run();
    }
    const uint16_t after = readTimer();
    platform::enableInterrupts();
    return static_cast<uint16_t>(before - after);
}

// --- output --------------------------------------------------------------------------------

char line[64];
uint16_t used = 0;

void put(char c) {
    line[used++] = c;
}

void putText(const char* t) {
    while (*t != 0) {
        put(*t++);
    }
}

void putNumber(uint32_t value) {
    char digits[10];
    uint8_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n != 0) {
        put(digits[--n]);
    }
}

void endLine() {
    put('\r');
    put('\n');
    dos::writeFile(dos::standardOutput, line, used);
    used = 0;
}

}  // namespace

}  // namespace pcscreen::realmode_bench

int main() {
    using namespace pcscreen::realmode_bench;
    startTimer();
    for (const Operation& op : operations) {
        op.setup();
        op.run();  // first-call work (detecting the screen) is not counted
        uint32_t counts = 0;
        for (uint16_t i = 0; i < chunks; ++i) {
            counts += chunk(op.run, op.calls);
            counts -= chunk(empty, op.calls);
        }
        putText(op.name);
        put('\t');
        putNumber(op.cells);
        put('\t');
        putNumber(static_cast<uint32_t>(op.calls) * chunks);
        put('\t');
        putNumber(counts);
        endLine();
    }
    screen25();
    return 0;
}
