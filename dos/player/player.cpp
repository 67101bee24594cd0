// The DOS player: reads a call list (CALLS.BIN, or the file named on its command line), prepares
// the machine as the virtual PC's defaults and the options describe it, runs the calls through
// the library's script functions and reports each result, then dumps the BIOS data area, the text
// video window and the static records.
#include "core/binding/script_functions.h"
#include "core/keyboard/key_driver_state.h"
#include "core/video/adapter_detect.h"
#include "dos/kit/call_parameters.h"
#include "dos/runner/call_list.h"
#include "dos/runner/key_ring.h"
#include "dos/runner/machine_dump.h"
#include "dos/runner/report.h"
#include "pcscreen/dos/program.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::dos {

namespace {

using platform::Registers;

// Stays loaded for the whole run, since the text of string arguments, and of results that hand
// such text back, lies in it.
uint8_t program[maxCallListBytes];
uint16_t programSize = 0;
uint16_t position = 0;

// runFunction cuts a longer parameter list down to maxParameters without a word; equal limits mean
// that no call from a list is cut.
static_assert(maxArguments == maxParameters, "a call list call fits the call parameters");

// Filled by runCall alone, one entry for each call that returned; callCount is both the number
// filled and the next index.
Value results[maxCalls];
uint16_t callCount = 0;

// Where the INT 33h vector points for a driver that leads nowhere.
const uint8_t iretHandler[1] = {bios::iretOpcode};

[[noreturn]] void fail(const char* why) {
    reportText("?");
    reportText(why);
    reportEndOfLine();
    reportFlush();
    exitProcess(1);
}

// All reading of the steps passes through here, so a list that is cut short ends in fail and not
// in bytes beyond its end.
uint8_t nextByte() {
    if (position >= programSize) {
        fail("call list ends early");
    }
    return program[position++];
}

uint16_t nextWord() {
    const uint8_t low = nextByte();
    return platform::makeWord(nextByte(), low);
}

// Pointers here are offsets within DS; a real-mode vector also needs the segment, which this
// supplies for iretHandler.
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
    // The bounds come from the BIOS data area and not from constants, so a ring that was moved or
    // resized is followed too.
    if (next == platform::peekWord(d, bios::keyBufferEnd)) {
        next = platform::peekWord(d, bios::keyBufferStart);
    }
    // The slot before the head is left unused: filling it would make tail equal head, which reads
    // as empty.
    if (next == platform::peekWord(d, bios::keyBufferHead)) {
        return;
    }
    platform::pokeWord(d, tail, word);
    platform::pokeWord(d, bios::keyBufferTail, next);
}

void setMouseVector(uint16_t segment, uint16_t offset) {
    platform::disableInterrupts();
    platform::pokeWord(bios::vectorSegment, bios::mouseVectorOffset, offset);
    platform::pokeWord(bios::vectorSegment, bios::mouseVectorSegment, segment);
    platform::enableInterrupts();
}

// Each kind becomes a Value through its conversion from bool, int16_t or text. The bytes taken
// depend on the kind: none for nil and the logicals, two for a number or a result index, and for a
// string its length word, its text and one byte more.
Value readArgument() {
    switch (static_cast<Argument>(nextByte())) {
    case Argument::nil:
        return nil;
    case Argument::logicalFalse:
        return false;
    case Argument::logicalTrue:
        return true;
    case Argument::number:
        // The cast restores the sign: FFFFh in the list arrives as -1.
        return static_cast<int16_t>(nextWord());
    case Argument::string: {
        const uint16_t length = nextWord();
        if (length >= programSize - position) {
            fail("string runs past the call list");
        }
        const char* text = reinterpret_cast<const char*>(&program[position]);
        // Steps over the text and the byte after it: a length of 5 moves the position on by 6.
        position = static_cast<uint16_t>(position + length + 1);
        return text;
    }
    case Argument::result: {
        const uint16_t index = nextWord();
        if (index >= callCount) {
            fail("result of a call not yet run");
        }
        return results[index];
    }
    default:
        fail("unknown argument");
    }
}

// Nil and strings share the U record; a string's text is not reported.
void reportResult(const Value& v) {
    reportChar('=');
    switch (v.kind) {
    case ValueKind::number:
        reportText("N ");
        reportDecimal(v.number);
        break;
    case ValueKind::logicalFalse:
    case ValueKind::logicalTrue:
        reportText("L ");
        reportDecimal(v.kind == ValueKind::logicalTrue);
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

// All arguments are read into a local array before runFunction copies them into the call's slots,
// so a list that fails midway leaves the previous call's parameters untouched. runFunction also
// clears the result and any slots that the last call filled beyond this count.
void runCall() {
    const uint8_t function = nextByte();
    // The results array is bounded here too, before anything runs, so the store after the call
    // always has room.
    if (function >= functionCount() || callCount >= maxCalls) {
        fail("unknown function");
    }
    const uint8_t count = nextByte();
    if (count > maxArguments) {
        fail("too many arguments");
    }
    Value parameters[maxArguments];
    for (uint8_t i = 0; i < count; ++i) {
        parameters[i] = readArgument();
    }
    const Value result = runFunction(binding::scriptSymbols[function].function, parameters, count);
    results[callCount++] = result;
    reportResult(result);
}

// Steps run strictly in list order until the end step; each takes its own operands, so a misread
// operand would put every later step out of place. An unknown step therefore ends the run.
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
            // Takes effect with the next mode set, not at once, so it belongs before the setMode
            // step that it is meant for.
            video(platform::makeWord(bios::int10::alternateSelect, bios::int10::scanLines350),
                  bios::int10::selectScanLines);
            break;
        case Step::font8x8:
            video(platform::makeWord(bios::int10::characterGenerator, bios::int10::load8x8Font));
            break;
        case Step::selectPage:
            video(platform::makeWord(bios::int10::selectPage, nextByte()));
            break;
        case Step::resetKeyBuffer:
            resetKeyRing();
            break;
        case Step::typeKey:
            typeKey(nextWord());
            break;
        case Step::mouseVectorNull:
            setMouseVector(0, 0);
            break;
        case Step::mouseVectorIret:
            // Non-null but leading to a bare IRET: a call through it returns with the registers as
            // they were, unlike the null vector of the step above.
            setMouseVector(dataSegment(),
                           static_cast<uint16_t>(reinterpret_cast<uintptr_t>(iretHandler)));
            break;
        case Step::mousePosition: {
            Registers r;
            r.ax = bios::int33::setPosition;
            r.cx = nextWord();
            r.dx = nextWord();
            platform::callInterrupt(bios::mouseService, r);
            break;
        }
        case Step::ticks: {
            const uint16_t low = nextWord();
            const uint16_t high = nextWord();
            // The tick count spans two words that the timer interrupt also updates; holding
            // interrupts off keeps both halves from the same setting.
            platform::disableInterrupts();
            platform::pokeWord(bios::dataSegment, bios::timerTicksLow, low);
            platform::pokeWord(bios::dataSegment, bios::timerTicksHigh, high);
            platform::enableInterrupts();
            break;
        }
        case Step::pokeByte: {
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
            // Takes no place in results, so a result index counts call steps only.
            reportResult(Value(detectAdapter()));
            break;
        default:
            fail("unknown step");
        }
    }
}

// The call list named on the command line, CALLS.BIN when none is.
void loadProgram() {
    // Leading blanks are already gone, and what follows them up to the carriage return is the
    // name, so a tail of blanks alone selects the default.
    const char* name = commandLine();
    if (*name == '\0') {
        name = "CALLS.BIN";
    }
    const FileResult file = openFile(name, FileAccess::read);
    if (file.error != DosError::none) {
        fail("cannot open the call list");
    }
    const FileResult read = readFile(file.value, program, sizeof program);
    // Closed before the checks, so the handle is released whether or not the list is accepted.
    closeFile(file.value);
    // A read that fills the buffer cannot be told from a longer file cut short, so it is refused
    // as too large.
    if (read.error != DosError::none || read.value < 4 || read.value == sizeof program) {
        fail("call list missing or too large");
    }
    programSize = read.value;
    for (uint16_t i = 0; i < 4; ++i) {
        if (program[i] != static_cast<uint8_t>(callListMagic[i])) {
            fail("not a call list");
        }
    }
    position = 4;
}

// The abort key ends the player as it ends the application: what was reported stays, the machine
// follows as the abort key left it, and a "!" record tells the host that the process ended there.
void reportAbort() {
    // Runs from processExit after the mouse pointer is hidden but before the cursor moves to the
    // foot and the line feed goes out, so the dump shows the screen as the calls left it. The
    // flush has to happen here, because the process ends without returning to main.
    dumpMachine();
    reportChar('!');
    reportEndOfLine();
    reportFlush();
}

}  // namespace

}  // namespace pcscreen::dos

extern "C" int main() {
    using namespace pcscreen::dos;
    // Set before anything else, so that an abort during loading is reported too. Only processExit
    // calls the handler; fail and a normal return end through exitProcess and write no "!" record.
    setExitHandler(reportAbort);
    loadProgram();
    runSteps();
    dumpMachine();
    reportFlush();
    return 0;
}
