/*
 * Sets up and takes down a run in which the program's keys come from a file. beginScriptedRun
 * checks the file, hands its records to the key feeder, resets the machine, then hooks the
 * keyboard and DOS interrupts and masks the timer. restoreMachine undoes the hooks and the mask,
 * called from endScriptedRun or from the exit handler.
 */
#include "dos/demo/scripted_run.h"

#include <pcscreen/dos/program.h>

#include "dos/demo/key_feeder.h"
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
// Offset in [0], segment in [1], the order of a vector in memory; saveVector fills both arrays and
// restoreMachine reads them back.
extern uint16_t previousKeyboardService[2];
extern uint16_t previousDosService[2];
}

namespace pcscreen::dos {

namespace {

constexpr uint8_t badStepsErrorLevel = 2;

// Static because the feeder reads the records in place for the whole run.
uint8_t steps[maxKeyStepsBytes];
bool running = false;
uint8_t savedInterruptMask = 0;

uint16_t programSegment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

[[noreturn]] void fail(const char* why) {
    reportText("?");
    reportText(why);
    reportEndOfLine();
    reportFlush();
    exitProcess(badStepsErrorLevel);
}

// A vector is four bytes, offset then segment: that of INT 21h starts at 0x84.
uint16_t vectorOffset(uint8_t number) {
    return static_cast<uint16_t>(number * 4);
}

void saveVector(uint8_t number, uint16_t (&saved)[2]) {
    saved[0] = platform::peekWord(bios::vectorSegment, vectorOffset(number));
    saved[1] =
        platform::peekWord(bios::vectorSegment, static_cast<uint16_t>(vectorOffset(number) + 2));
}

// Writes the vector in two halves, so callers turn interrupts off around it.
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

// Does nothing before the hooks are in or after they are out, so a second call is harmless.
void restoreMachine() {
    if (!running) {
        return;
    }
    platform::disableInterrupts();
    setVector(bios::keyboardService, previousKeyboardService[1], previousKeyboardService[0]);
    setVector(bios::dosService, previousDosService[1], previousDosService[0]);
    platform::outPort(ports::interruptMask, savedInterruptMask);
    platform::enableInterrupts();
    running = false;
}

// The abort key's exit: the report says so, as the player's does.
void reportAbort() {
    restoreMachine();
    reportChar('!');
    reportEndOfLine();
    reportFlush();
}

}  // namespace

void beginScriptedRun(const char* stepsFile) {
    const FileResult file = openFile(stepsFile, FileAccess::read);
    if (file.error != DosError::none) {
        fail("cannot open the key steps file");
    }
    const FileResult read = readFile(file.value, steps, sizeof steps);
    closeFile(file.value);
    const uint16_t size = read.value;
    constexpr uint16_t header = 9;
    // A read that fills the buffer may have left part of the file unread, so a file of exactly
    // that size is refused too; one of 9 bytes or fewer has no records.
    if (read.error != DosError::none || size <= header || size == sizeof steps) {
        fail("key steps file missing or too large");
    }
    for (uint16_t i = 0; i < 4; ++i) {
        if (steps[i] != static_cast<uint8_t>(keyStepsMagic[i])) {
            fail("not a key steps file");
        }
    }
    // The header is 4 bytes of magic, 4 of clock ticks, low byte first, and 1 of modifier flags:
    // ticks of 34 12 01 00 give 0x00011234.
    const uint32_t ticks = static_cast<uint32_t>(platform::makeWord(steps[5], steps[4])) |
                           static_cast<uint32_t>(platform::makeWord(steps[7], steps[6])) << 16;
    if (!startFeeding(steps + header, static_cast<uint16_t>(size - header), steps[8])) {
        fail("key steps do not parse");
    }
    // Up to here a bad file ends the program with the video mode, clock and vectors as they were.
    resetMachine(ticks);
    saveVector(bios::keyboardService, previousKeyboardService);
    saveVector(bios::dosService, previousDosService);
    setExitHandler(reportAbort);
    platform::disableInterrupts();
    savedInterruptMask = platform::inPort(ports::interruptMask);
    // The OR leaves the other interrupt lines masked or open as they were.
    platform::outPort(ports::interruptMask,
                      static_cast<uint8_t>(savedInterruptMask | ports::timerInterruptLine));
    setVector(bios::keyboardService, programSegment(), near(keyboardServiceHook));
    setVector(bios::dosService, programSegment(), near(dosServiceHook));
    running = true;
    platform::enableInterrupts();
}

bool scriptedRunDone() {
    // feedingFinished is also true when no script was started; running tells the two apart.
    return running && feedingFinished();
}

void endScriptedRun() {
    // Unhooks first, so that the dump and the report run with the original vectors in place.
    restoreMachine();
    dumpMachine();
    reportFlush();
}

}  // namespace pcscreen::dos
