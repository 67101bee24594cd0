#include "dos/runner/scripted_run.h"

#include <pcscreen/dos/program.h>

#include "dos/runner/key_feeder.h"
#include "dos/runner/key_ring.h"
#include "dos/runner/key_steps.h"
#include "dos/runner/machine_dump.h"
#include "dos/runner/report.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/ports.h"

extern "C" {
void keyboardServiceHook();
void dosServiceHook();
extern uint16_t previousKeyboardService[2];
extern uint16_t previousDosService[2];
}

namespace pcscreen::dos {

namespace {

constexpr uint8_t badStepsErrorLevel = 2;
// Words of the program segment prefix: the first paragraph beyond the program's memory, and the
// environment's segment.
constexpr uint16_t programMemoryEndOffset = 0x0002;
constexpr uint16_t environmentSegmentOffset = 0x002C;

bool running = false;
// Asked for by the environment: the program is stopped after its keys, and reported at its exit.
bool asked = false;
// The abort key ended a run that the program asked for itself.
bool aborted = false;
uint16_t reportHandle = standardOutput;
uint8_t savedInterruptMask = 0;

uint16_t programSegment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

// The key steps are kept beyond the program's 64 KiB segment, in memory that DOS gives a .COM
// with the rest and that the program's code never reaches, so that the run costs the segment
// nothing.
uint16_t stepsSegment() {
    return static_cast<uint16_t>(programSegment() + 0x1000);
}

uint8_t stepByte(uint16_t at) {
    return platform::peekByte(stepsSegment(), at);
}

// The file's bytes into the steps' memory, at most maxKeyStepsBytes; the count read.
uint16_t readSteps(uint16_t handle) {
    uint8_t chunk[128];
    uint16_t size = 0;
    while (size < maxKeyStepsBytes) {
        const FileResult read = readFile(handle, chunk, sizeof chunk);
        if (read.error != DosError::none || read.value == 0) {
            break;
        }
        for (uint16_t i = 0; i < read.value && size < maxKeyStepsBytes; ++i) {
            platform::pokeByte(stepsSegment(), size++, chunk[i]);
        }
    }
    return size;
}

[[noreturn]] void fail(const char* why) {
    reportText("?");
    reportText(why);
    reportEndOfLine();
    reportFlush();
    exitProcess(badStepsErrorLevel);
}

uint16_t vectorOffset(uint8_t number) {
    return static_cast<uint16_t>(number * 4);
}

void saveVector(uint8_t number, uint16_t (&saved)[2]) {
    saved[0] = platform::peekWord(bios::vectorSegment, vectorOffset(number));
    saved[1] =
        platform::peekWord(bios::vectorSegment, static_cast<uint16_t>(vectorOffset(number) + 2));
}

void setVector(uint8_t number, uint16_t segment, uint16_t offset) {
    platform::pokeWord(bios::vectorSegment, vectorOffset(number), offset);
    platform::pokeWord(bios::vectorSegment, static_cast<uint16_t>(vectorOffset(number) + 2),
                       segment);
}

uint16_t near(void (*handler)()) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(handler));
}

void resetMachine(uint32_t ticks) {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::setMode, 3);  // 80x25 colour text, cleared
    platform::callInterrupt(bios::videoService, r);
    resetKeyRing();
    platform::disableInterrupts();
    platform::pokeWord(bios::dataSegment, bios::timerTicksLow, static_cast<uint16_t>(ticks));
    platform::pokeWord(bios::dataSegment, bios::timerTicksHigh, static_cast<uint16_t>(ticks >> 16));
    platform::enableInterrupts();
}

void restoreMachine() {
    if (!running) {
        return;
    }
    running = false;
    platform::disableInterrupts();
    setVector(bios::keyboardService, previousKeyboardService[1], previousKeyboardService[0]);
    setVector(bios::dosService, previousDosService[1], previousDosService[0]);
    platform::outPort(ports::interruptMask, savedInterruptMask);
    platform::enableInterrupts();
}

// The abort key's exit: the hooks go at once and the machine is reported as the abort key left
// it, before the exit moves the cursor; the report says so as the process ends, after the other
// exit handlers, so that the stack's depth counts their frames.
void noteAbort() {
    if (running) {
        restoreMachine();
        dumpMachine();
    }
    aborted = true;
}

// The environment's value of name (given with its "="), copied into value; false when it has none
// or it does not fit.
template <uint16_t size>
bool environmentValue(const char* name, char (&value)[size]) {
    const uint16_t segment = platform::peekWord(programSegment(), environmentSegmentOffset);
    uint16_t at = 0;
    while (platform::peekByte(segment, at) != 0) {
        uint16_t i = 0;
        while (name[i] != '\0' && platform::peekByte(segment, at + i) == name[i]) {
            ++i;
        }
        const bool found = name[i] == '\0';
        at = static_cast<uint16_t>(at + i);
        uint16_t n = 0;
        for (uint8_t c; (c = platform::peekByte(segment, at)) != 0; ++at) {
            if (found && n + 1 < size) {
                value[n++] = static_cast<char>(c);
            }
        }
        ++at;
        if (found) {
            value[n] = '\0';
            return n != 0 && n + 1 < size;
        }
    }
    return false;
}

}  // namespace

void beginScriptedRun(const char* stepsFile) {
    const uint16_t memoryEnd = platform::peekWord(programSegment(), programMemoryEndOffset);
    if (memoryEnd < stepsSegment() + maxKeyStepsBytes / 16) {
        fail("not enough memory for the key steps");
    }
    const FileResult file = openFile(stepsFile, FileAccess::read);
    if (file.error != DosError::none) {
        fail("cannot open the key steps file");
    }
    const uint16_t size = readSteps(file.value);
    closeFile(file.value);
    constexpr uint16_t header = 9;
    if (size <= header || size == maxKeyStepsBytes) {
        fail("key steps file missing or too large");
    }
    for (uint16_t i = 0; i < 4; ++i) {
        if (stepByte(i) != static_cast<uint8_t>(keyStepsMagic[i])) {
            fail("not a key steps file");
        }
    }
    const uint32_t ticks = static_cast<uint32_t>(platform::makeWord(stepByte(5), stepByte(4))) |
                           static_cast<uint32_t>(platform::makeWord(stepByte(7), stepByte(6)))
                               << 16;
    if (!startFeeding(stepsSegment(), header, static_cast<uint16_t>(size - header), stepByte(8))) {
        fail("key steps do not parse");
    }
    resetMachine(ticks);
    saveVector(bios::keyboardService, previousKeyboardService);
    saveVector(bios::dosService, previousDosService);
    if (!asked) {
        setExitHandler(noteAbort);
    }
    platform::disableInterrupts();
    savedInterruptMask = platform::inPort(ports::interruptMask);
    platform::outPort(ports::interruptMask,
                      static_cast<uint8_t>(savedInterruptMask | ports::timerInterruptLine));
    setVector(bios::keyboardService, programSegment(), near(keyboardServiceHook));
    setVector(bios::dosService, programSegment(), near(dosServiceHook));
    running = true;
    platform::enableInterrupts();
}

bool scriptedRunDone() {
    return running && feedingFinished();
}

void endScriptedRun() {
    restoreMachine();
    dumpMachine();
    reportFlush();
}

void beginScriptedRunIfAsked() {
    char stepsFile[80];
    char reportFile[80];
    if (!environmentValue("PCSCREEN_KEYS=", stepsFile) ||
        !environmentValue("PCSCREEN_REPORT=", reportFile)) {
        return;
    }
    const FileResult report = createFile(reportFile);
    if (report.error != DosError::none) {
        fail("cannot make the report file");
    }
    asked = true;
    reportHandle = report.value;
    reportTo(reportHandle);
    beginScriptedRun(stepsFile);
}

void endScriptedRunAtExit() {
    if (aborted) {
        reportStackDepth();
        reportChar('!');
        reportEndOfLine();
        reportFlush();
        return;
    }
    if (!asked || !running) {
        return;
    }
    endScriptedRun();
    closeFile(reportHandle);
}

}  // namespace pcscreen::dos

// A keyboard poll with the hooks in place; a program run for the environment is stopped at the
// first poll that finds all its keys taken.
extern "C" void keyboardPoll() {
    using namespace pcscreen::dos;
    if (asked && running && feedingFinished()) {
        reportChar('W');
        reportEndOfLine();
        exitProcess(0);
    }
    feedPoll();
}
