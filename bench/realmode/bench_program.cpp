// BENCH.COM: the real-mode cost of each operation of the benchmark table, beside the
// hand-written limit kernels, under DOSBox with its cycle rate fixed (bench/run sets it up).
//
// Each operation runs at four sizes, in chunks of calls with interrupts off, the timer read before
// and after each chunk; an empty function run in the same chunks is taken off, so that what is left
// is the calls' own cost. One line per operation and size on standard output:
//   name TAB cells per call TAB calls TAB timer counts
// and bench/run turns counts into instructions (cycles per millisecond / 1193.182 a count) and
// fits a fixed cost and a cost per cell over the four sizes.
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

constexpr uint16_t chunks = 5;
constexpr uint8_t sizes = 4;

// A job at four sizes: set-up puts the screen, the records and this size's arguments in place
// (not measured), run is one call, cells what one call stores at that size.
struct Operation {
    const char* name;
    void (*setup)(uint8_t size);
    void (*run)();
    uint16_t (*cells)(uint8_t size);
};

// The arguments of the size being measured.
uint16_t width = 0;
uint16_t height = 0;
const char* text = nullptr;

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

// 40x25 (mode 1), 80x25, 80x28 (the 8x14 font) and 80x50 (the 8x8 font).
constexpr uint16_t screenColumns[sizes] = {40, 80, 80, 80};
constexpr uint16_t screenRows[sizes] = {25, 25, 28, 50};

void screenOfSize(uint8_t size) {
    videoService(size == 0 ? 0x0001 : 0x0003);
    if (size == 2) {
        videoService(0x1111, 0x0000);
    } else if (size == 3) {
        videoService(0x1112, 0x0000);
    }
    freshRecords();
}

uint16_t screenCells(uint8_t size) {
    return static_cast<uint16_t>(screenColumns[size] * screenRows[size]);
}

// Texts of 10, 20, 40 and 80 characters: the workload's text from its end.
constexpr uint16_t textLengths[sizes] = {10, 20, 40, 80};

void textOfSize(uint8_t size) {
    screen25();
    text = bench::text80Characters + 80 - textLengths[size];
}

uint16_t textCells(uint8_t size) {
    return textLengths[size];
}

// Fields of 20 to 80 cells, the workload's text after its skipped 10, padded where it ends.
constexpr uint16_t fieldWidths[sizes] = {20, 40, 60, 80};

void fieldOfSize(uint8_t size) {
    screen25();
    width = fieldWidths[size];
}

uint16_t fieldCells(uint8_t size) {
    return fieldWidths[size];
}

constexpr uint16_t stripWidths[sizes] = {10, 20, 40, 80};

void stripOfSize(uint8_t size) {
    screen25();
    setShadowType(2, 0x08, "\xFF\xFF");
    width = stripWidths[size];
}

uint16_t stripCells(uint8_t size) {
    return stripWidths[size];
}

// Filled boxes from the top-left corner.
constexpr uint16_t boxWidths[sizes] = {10, 20, 40, 80};
constexpr uint16_t boxHeights[sizes] = {5, 10, 15, 25};

void boxOfSize(uint8_t size) {
    screen25();
    width = boxWidths[size];
    height = boxHeights[size];
}

uint16_t boxCells(uint8_t size) {
    return static_cast<uint16_t>(boxWidths[size] * boxHeights[size]);
}

// Boxes at row 2, column 2, with a shadow two columns wide below and to the right.
constexpr uint16_t shadowedTop = 2;
constexpr uint16_t shadowedLeft = 2;
constexpr uint16_t shadowedWidths[sizes] = {10, 20, 40, 60};
constexpr uint16_t shadowedHeights[sizes] = {4, 6, 10, 15};

void shadowedBoxOfSize(uint8_t size) {
    screen25();
    setShadowType(3, 0x08, "\xFF\xFF\x01");
    width = shadowedWidths[size];
    height = shadowedHeights[size];
}

uint16_t shadowedBoxCells(uint8_t size) {
    const uint16_t w = shadowedWidths[size];
    const uint16_t h = shadowedHeights[size];
    return static_cast<uint16_t>(w * h + 2 * h + w - 2);
}

constexpr char filledFrame[] = "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3 ";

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

void scriptFill(uint8_t size) {
    screenOfSize(size);
    prepare(CLS, {0x17});
}

void scriptText(uint8_t size) {
    textOfSize(size);
    prepare(PRINT, {10, 0, text, 0x1F});
}

void scriptField(uint8_t size) {
    fieldOfSize(size);
    prepare(PRINT,
            {10, 0, bench::fieldText, 0x1F, static_cast<int16_t>(width), bench::fieldSkip + 1});
}

void scriptBox(uint8_t size) {
    boxOfSize(size);
    prepare(BOX, {0, 0, static_cast<int16_t>(height - 1), static_cast<int16_t>(width - 1),
                  filledFrame, 0x1F});
}

void scriptShadowedBox(uint8_t size) {
    shadowedBoxOfSize(size);
    prepare(BOX, {shadowedTop, shadowedLeft, static_cast<int16_t>(shadowedTop + height - 1),
                  static_cast<int16_t>(shadowedLeft + width - 1), filledFrame, 0x1F, 3, 0x08,
                  "\xFF\xFF\x01"});
}

void scriptStrip(uint8_t size) {
    stripOfSize(size);
    prepare(MAKESHADOW, {0, 0, 10, static_cast<int16_t>(width - 1)});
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

void writeTextOfSize() {
    writeText(10, 0, text, 0x1F);
}

void writeFieldOfSize() {
    writeField(10, 0, bench::fieldText, 0x1F, static_cast<int16_t>(width), bench::fieldSkip, 1);
}

void drawBoxOfSize() {
    drawBox(0, 0, static_cast<int16_t>(height - 1), static_cast<int16_t>(width - 1), filledFrame,
            0x1F);
}

void drawShadowedBoxOfSize() {
    drawBox(shadowedTop, shadowedLeft, static_cast<int16_t>(shadowedTop + height - 1),
            static_cast<int16_t>(shadowedLeft + width - 1), filledFrame, 0x1F);
}

void drawStripOfSize() {
    drawShadow(0, 0, 10, static_cast<int16_t>(width - 1));
}

uint16_t fillCount = 0;

void fillOfSize(uint8_t size) {
    screenOfSize(size);
    fillCount = screenCells(size);
}

void limitFillOfSize() {
    limitFill(fillCount);
}

void limitTextOfSize() {
    limitText(text);
}

void limitFieldOfSize() {
    limitField(width);
}

void limitStripOfSize() {
    limitShadowStrip(width);
}

void limitBoxOfSize() {
    limitBox(width, height);
}

void limitShadowedBoxOfSize() {
    limitShadowedBox(shadowedTop, shadowedLeft, width, height);
}

const Operation operations[] = {
    {"limit/fill", fillOfSize, limitFillOfSize, screenCells},
    {"limit/text", textOfSize, limitTextOfSize, textCells},
    {"limit/field", fieldOfSize, limitFieldOfSize, fieldCells},
    {"limit/shadow_strip", stripOfSize, limitStripOfSize, stripCells},
    {"limit/box_filled", boxOfSize, limitBoxOfSize, boxCells},
    {"limit/box_shadow", shadowedBoxOfSize, limitShadowedBoxOfSize, shadowedBoxCells},
    {"pcscreen/fill", fillOfSize, cls, screenCells},
    {"pcscreen/text", textOfSize, writeTextOfSize, textCells},
    {"pcscreen/field", fieldOfSize, writeFieldOfSize, fieldCells},
    {"pcscreen/shadow_strip", stripOfSize, drawStripOfSize, stripCells},
    {"pcscreen/box_filled", boxOfSize, drawBoxOfSize, boxCells},
    {"pcscreen/box_shadow", shadowedBoxOfSize, drawShadowedBoxOfSize, shadowedBoxCells},
    {"binding/fill", scriptFill, scriptCall, screenCells},
    {"binding/text", scriptText, scriptCall, textCells},
    {"binding/field", scriptField, scriptCall, fieldCells},
    {"binding/shadow_strip", scriptStrip, scriptCall, stripCells},
    {"binding/box_filled", scriptBox, scriptCall, boxCells},
    {"binding/box_shadow", scriptShadowedBox, scriptCall, shadowedBoxCells},
};

// Calls a chunk, by the cells of a call: a chunk of at most about 60,000 instructions stays
// inside the counter's 55 ms wrap (165,000 instructions) at 3,000 cycles a millisecond or
// more; bench/run sets 3,000.
uint16_t callsFor(uint16_t cells) {
    const uint16_t calls = static_cast<uint16_t>(30000u / (2u * cells + 300u));
    return calls == 0 ? 1 : calls;
}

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
        for (uint8_t size = 0; size < sizes; ++size) {
            op.setup(size);
            op.run();  // first-call work (detecting the screen) is not counted
            const uint16_t cells = op.cells(size);
            const uint16_t calls = callsFor(cells);
            uint32_t counts = 0;
            for (uint16_t i = 0; i < chunks; ++i) {
                counts += chunk(op.run, calls);
                counts -= chunk(empty, calls);
            }
            putText(op.name);
            put('\t');
            putNumber(cells);
            put('\t');
            putNumber(static_cast<uint32_t>(calls) * chunks);
            put('\t');
            putNumber(counts);
            endLine();
        }
    }
    screen25();
    return 0;
}
