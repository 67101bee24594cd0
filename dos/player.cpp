// The DOS player: reads the call list CALLS.BIN, prepares the machine as the virtual PC's
// defaults and the options describe it, runs the calls through the library's script functions
// and reports each result, then dumps the BIOS data area, the text video window and the static
// records.
#include "binding/script_functions.h"
#include "dos/call_frame.h"
#include "dos/call_list.h"
#include "dos/dos_services.h"
#include "dos/report.h"
#include "dos/static_records.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "keyboard/key_driver_state.h"
#include "video/adapter_detect.h"

namespace pcscreen::dos {

namespace {

using platform::Registers;

// The whole list stays here while it runs: string arguments point into this buffer instead of
// being copied.
uint8_t program[maxCallListBytes];
uint16_t programSize = 0;
// The next byte to read; nextByte keeps it from passing programSize.
uint16_t position = 0;

// Results in the order of the calls, kept so that a later argument can name an earlier result by
// its index.
Value results[maxCalls];
uint16_t callCount = 0;

// Where the INT 33h vector points for a driver that leads nowhere.
const uint8_t iretHandler[1] = {bios::iretOpcode};

// Offsets in the BIOS data segment. The ring's 32 bytes hold 16 words, of which one stays free, so
// 15 keystrokes fit.
constexpr uint16_t ringStart = 0x001E;
constexpr uint16_t ringEnd = 0x003E;

// The reason goes out as a "?" line, flushed before the exit because exitProcess does not come
// back here. Being noreturn, it lets callers go on without a check.
[[noreturn]] void fail(const char* why) {
    reportText("?");
    reportText(why);
    reportEndOfLine();
    reportFlush();
    exitProcess(1);
}

uint8_t nextByte() {
    if (position >= programSize) {
        fail("call list ends early");
    }
    return program[position++];
}

// Words are stored low byte first: 34h 12h gives 1234h. The low byte is read in a statement of its
// own, which fixes the order of the two reads.
uint16_t nextWord() {
    const uint8_t low = nextByte();
    return platform::makeWord(nextByte(), low);
}

uint16_t dataSegment() {
    uint16_t segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

void video(uint16_t ax, uint16_t bx = 0) {
    Registers r;
    r.ax = ax;
    r.bx = bx;
    platform::callInterrupt(bios::videoService, r);
}

// As the keyboard interrupt appends a keystroke: dropped when the ring is full.
void typeKey(uint16_t word) {
    const uint16_t d = bios::dataSegment;
    const uint16_t tail = platform::peekWord(d, bios::keyBufferTail);
    uint16_t next = static_cast<uint16_t>(tail + 2);
    // The end lies one past the last slot: with the ring of resetKeyBuffer, a tail of 003Ch steps
    // to 003Eh and wraps to 001Eh.
    if (next == platform::peekWord(d, bios::keyBufferEnd)) {
        next = platform::peekWord(d, bios::keyBufferStart);
    }
    // Equal head and tail mean an empty ring, so a key that would make them meet is dropped and
    // one slot stays free.
    if (next == platform::peekWord(d, bios::keyBufferHead)) {
        return;
    }
    // The word is stored before the tail moves, so a reader that sees the new tail finds the key
    // in place.
    platform::pokeWord(d, tail, word);
    platform::pokeWord(d, bios::keyBufferTail, next);
}

// Interrupts stay off across the four writes, or a keystroke could be appended through pointers
// that are half old and half new.
void resetKeyBuffer() {
    const uint16_t d = bios::dataSegment;
    platform::disableInterrupts();
    platform::pokeWord(d, bios::keyBufferStart, ringStart);
    platform::pokeWord(d, bios::keyBufferEnd, ringEnd);
    platform::pokeWord(d, bios::keyBufferHead, ringStart);
    platform::pokeWord(d, bios::keyBufferTail, ringStart);
    platform::enableInterrupts();
}

// The vector takes two writes; with interrupts off no handler can run between them and call
// through a mixed address.
void setMouseVector(uint16_t segment, uint16_t offset) {
    platform::disableInterrupts();
    platform::pokeWord(bios::vectorSegment, bios::mouseVectorOffset, offset);
    platform::pokeWord(bios::vectorSegment, bios::mouseVectorSegment, segment);
    platform::enableInterrupts();
}

Value readArgument() {
    Value v;
    v.kind = static_cast<Argument>(nextByte());
    switch (v.kind) {
    case Argument::nil:
    case Argument::logicalFalse:
    case Argument::logicalTrue:
        break;
    case Argument::number:
        v.number = static_cast<int16_t>(nextWord());
        break;
    case Argument::string: {
        const uint16_t length = nextWord();
        // The length leaves out the byte that follows the text, so length + 1 bytes must remain: a
        // length of 3 with 3 bytes left is refused, with 4 it passes.
        if (length >= programSize - position) {
            fail("string runs past the call list");
        }
        v.text = reinterpret_cast<const char*>(&program[position]);
        position = static_cast<uint16_t>(position + length + 1);
        break;
    }
    case Argument::result: {
        const uint16_t index = nextWord();
        if (index >= callCount) {
            fail("result of a call not yet run");
        }
        // The whole value is replaced, kind included, so the function receives the earlier result
        // and never sees Argument::result. Only calls already run can be named.
        v = results[index];
        break;
    }
    default:
        fail("unknown argument");
    }
    return v;
}

// Numbers and logicals show their value; every other kind, strings among them, is written as U.
void reportResult(const Value& v) {
    reportChar('=');
    switch (v.kind) {
    case Argument::number:
        reportText("N ");
        reportDecimal(v.number);
        break;
    case Argument::logicalFalse:
    case Argument::logicalTrue:
        reportText("L ");
        reportDecimal(v.kind == Argument::logicalTrue);
        break;
    default:
        reportChar('U');
        break;
    }
    reportEndOfLine();
}

uint8_t functionCount() {
    uint8_t n = 0;
    while (binding::scriptSymbols[n].name != nullptr) {
        ++n;
    }
    return n;
}

// The function is an index into scriptSymbols, checked against the table's length; a full results
// array fails with the same message. Arguments go straight into the call frame, where the count
// tells how many of the slots belong to this call.
void runCall() {
    const uint8_t function = nextByte();
    if (function >= functionCount() || callCount >= maxCalls) {
        fail("unknown function");
    }
    const uint8_t count = nextByte();
    if (count > maxArguments) {
        fail("too many arguments");
    }
    callFrame.count = count;
    for (uint8_t i = 0; i < count; ++i) {
        callFrame.parameters[i] = readArgument();
    }
    // Cleared first, so that a function that sets no result does not report the one before it.
    callFrame.result = Value{};
    binding::scriptSymbols[function].function();
    results[callCount++] = callFrame.result;
    reportResult(callFrame.result);
}

void runSteps() {
    for (;;) {
        const Step step = static_cast<Step>(nextByte());
        switch (step) {
        case Step::end:
            return;
        case Step::setMode:
            video(nextByte());
            break;
        case Step::scanLines350:
            // The BIOS applies the choice of scan lines at the next mode set, so a list puts this
            // step before its setMode.
            video(0x1201, 0x0030);
            break;
        case Step::font8x8:
            video(0x1112, 0x0000);
            break;
        case Step::selectPage:
            video(static_cast<uint16_t>(0x0500 | nextByte()));
            break;
        case Step::resetKeyBuffer:
            resetKeyBuffer();
            break;
        case Step::typeKey:
            typeKey(nextWord());
            break;
        case Step::mouseVectorNull:
            setMouseVector(0, 0);
            break;
        case Step::mouseVectorIret:
            setMouseVector(dataSegment(),
                           static_cast<uint16_t>(reinterpret_cast<uintptr_t>(iretHandler)));
            break;
        case Step::mousePosition: {
            Registers r;
            r.ax = 0x0004;
            r.cx = nextWord();
            r.dx = nextWord();
            platform::callInterrupt(bios::mouseService, r);
            break;
        }
        case Step::ticks: {
            // Both words are taken from the list before interrupts go off, which keeps that
            // stretch short. Without it, a tick between the two writes could turn a low word of
            // FFFFh to 0 and have its carry overwritten by the high word.
            const uint16_t low = nextWord();
            const uint16_t high = nextWord();
            platform::disableInterrupts();
            platform::pokeWord(bios::dataSegment, bios::timerTicksLow, low);
            platform::pokeWord(bios::dataSegment, bios::timerTicksHigh, high);
            platform::enableInterrupts();
            break;
        }
        case Step::pokeByte: {
            // Segment, offset and value follow each other in the list; separate statements keep
            // the reads in that order.
            const uint16_t segment = nextWord();
            const uint16_t offset = nextWord();
            platform::pokeByte(segment, offset, nextByte());
            break;
        }
        case Step::pokeWord: {
            const uint16_t segment = nextWord();
            const uint16_t offset = nextWord();
            platform::pokeWord(segment, offset, nextWord());
            break;
        }
        case Step::call:
            runCall();
            break;
        case Step::enhancedKeyboard:
            keyDriverState.enhancedKeyboard = 1;
            break;
        case Step::detectAdapter:
            // Reported like a call's result but not stored, so the indexes that later arguments
            // use do not shift.
            reportResult({Argument::number, detectAdapter(), nullptr});
            break;
        default:
            fail("unknown step");
        }
    }
}

void dumpBytes(uint16_t segment, uint16_t offset, uint16_t size) {
    for (uint16_t i = 0; i < size; ++i) {
        reportHexByte(platform::peekByte(segment, static_cast<uint16_t>(offset + i)));
        // A line holds 64 bytes, and the last one may be shorter: 256 bytes make four lines, and
        // the second test adds no empty line after them.
        if ((i & 63) == 63 || i + 1 == size) {
            reportEndOfLine();
        }
    }
}

// Each record as an "S index" line and its fields' bytes in hex.
class RecordReporter {
public:
    void beginRecord() {
        reportText("S ");
        reportDecimal(index_++);
        reportEndOfLine();
        column_ = 0;
    }
    void field(const void* data, uint16_t size) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        for (uint16_t i = 0; i < size; ++i) {
            reportHexByte(bytes[i]);
            // The column runs on from field to field, so line breaks fall every 64 bytes of the
            // record, wherever its fields begin.
            if (++column_ == 64) {
                reportEndOfLine();
                column_ = 0;
            }
        }
    }
    void endRecord() {
        // A record whose bytes fill whole lines has already ended its last one.
        if (column_ != 0) {
            reportEndOfLine();
        }
    }

private:
    int16_t index_ = 0;
    uint16_t column_ = 0;
};

// The order is fixed: "." after the last result, "B" and the BIOS data area, "V" with the segment
// and the text window, the static records, then "E" as the end mark.
void dumpMachine() {
    reportChar('.');
    reportEndOfLine();
    reportChar('B');
    reportEndOfLine();
    dumpBytes(bios::dataSegment, 0, 0x100);
    // Bits 4 and 5 of the equipment word, both set, mean a monochrome display, whose text lies in
    // another segment.
    const bool mono = (platform::peekWord(bios::dataSegment, bios::equipmentWord) & 0x30) == 0x30;
    const uint16_t segment = mono ? bios::monoTextSegment : bios::colourTextSegment;
    reportText("V ");
    reportHexWord(segment);
    reportEndOfLine();
    dumpBytes(segment, 0, textWindowBytes);
    RecordReporter records;
    visitStaticRecordBytes(records);
    reportText("E");
    reportEndOfLine();
}

void loadProgram() {
    const int32_t handle = openForReading("CALLS.BIN");
    if (handle < 0) {
        fail("cannot open CALLS.BIN");
    }
    const int32_t size = readFile(static_cast<uint16_t>(handle), program, sizeof program);
    closeFile(static_cast<uint16_t>(handle));
    // A file that fills the buffer may have been cut off by the read, so the largest list accepted
    // is one byte shorter than the buffer. The lower bound covers the four magic bytes and also
    // turns away a negative size.
    if (size < 4 || size == static_cast<int32_t>(sizeof program)) {
        fail("call list missing or too large");
    }
    programSize = static_cast<uint16_t>(size);
    for (uint16_t i = 0; i < 4; ++i) {
        if (program[i] != static_cast<uint8_t>(callListMagic[i])) {
            fail("not a call list");
        }
    }
    position = 4;
}

}  // namespace

}  // namespace pcscreen::dos

extern "C" int main() {
    using namespace pcscreen::dos;
    loadProgram();
    runSteps();
    dumpMachine();
    // Flushed last, once the dump is complete.
    reportFlush();
    return 0;
}
