// The DOS program around the library: what runs before and after main, its command line, and
// the process exit that the abort key ends it through.
#include "pcscreen/dos/program.h"

#include "core/mouse/mouse_driver.h"
#include "core/video/cursor.h"
#include "core/video/video_state.h"
#include "dos/runner/scripted_run.h"
#include "platform/bios_data.h"
#include "platform/exit_handlers.h"
#include "platform/platform.h"
#include "platform/process_exit.h"
#include "platform/program_stop.h"

// The linker script's end of .bss, and the stack pointer that start.S began with.
extern "C" {
extern const uint8_t __bss_end[];
uint16_t pcscreenStackTop;
}

namespace pcscreen::dos {

namespace {

// The command tail in the program segment prefix: a length byte, then at most 127 characters
// ended by a carriage return.
constexpr uint16_t commandTailLength = 0x0080;
constexpr uint16_t commandTailText = 0x0081;
constexpr uint16_t commandTailCapacity = 127;

char commandText[commandTailCapacity + 1];
bool commandRead = false;
ExitHandler exitHandler = nullptr;
platform::ExitHandlerTable applicationHandlers;

// The byte that start.S fills the stack's free room with: rare in frames, unlike 00h and FFh.
constexpr uint8_t stackPattern = 0xA5;

uint16_t programSegment() {
    uint16_t segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

// Teletype output through the video BIOS, which scrolls at the foot of the screen as DOS does.
void teletype(uint8_t character) {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::teletypeOutput, character);
    r.bx = platform::makeWord(static_cast<uint8_t>(videoState.activePage), 0);
    platform::callInterrupt(bios::videoService, r);
}

}  // namespace

const char* commandLine() {
    if (!commandRead) {
        const uint16_t segment = programSegment();
        uint16_t length = platform::peekByte(segment, commandTailLength);
        if (length > commandTailCapacity) {
            length = commandTailCapacity;
        }
        uint16_t from = 0;
        while (from < length && (platform::peekByte(segment, commandTailText + from) == ' ' ||
                                 platform::peekByte(segment, commandTailText + from) == '\t')) {
            ++from;
        }
        uint16_t n = 0;
        for (uint16_t i = from; i < length; ++i) {
            const char c = static_cast<char>(platform::peekByte(segment, commandTailText + i));
            if (c == '\r') {
                break;
            }
            commandText[n++] = c;
        }
        commandText[n] = '\0';
        commandRead = true;
    }
    return commandText;
}

void setExitHandler(ExitHandler handler) {
    exitHandler = handler;
}

uint16_t stackDepth() {
    const uint8_t* byte = __bss_end;
    while (byte < reinterpret_cast<const uint8_t*>(pcscreenStackTop) && *byte == stackPattern) {
        ++byte;
    }
    return static_cast<uint16_t>(pcscreenStackTop - reinterpret_cast<uintptr_t>(byte));
}

}  // namespace pcscreen::dos

namespace pcscreen::platform {

bool addExitHandler(ExitHandler handler) {
    return dos::applicationHandlers.add(handler);
}

// Only a scripted run ends a DOS program from outside: nothing hangs up a PC's own keyboard.
bool programStopped() {
    return dos::scriptedRunDone();
}

// The screen stays as the program drew it; the pointer goes first, so that a scripted run's
// report of the screen is the program's own, and the cursor comes back at the foot, one line
// on, where DOS's prompt will follow; the application's handlers run after.
void processExit() {
    hideMouseCursor();
    if (dos::exitHandler != nullptr) {
        dos::exitHandler();
    }
    ensureVideoState();
    setCursor(videoState.maxRow, 0);
    dos::teletype('\r');
    dos::teletype('\n');
    dos::applicationHandlers.runLatestFirst();
    dos::exitProcess(dos::abortErrorLevel);
}

}  // namespace pcscreen::platform

// Called by the start-up once the machine is checked and the constructors have run: a run of
// the host's asks for its keys here, so that every program built with the kit can be run so.
extern "C" void beginProgram() {
    pcscreen::dos::beginScriptedRunIfAsked();
}

// Called by the start-up with main's result.
extern "C" [[noreturn]] void endProgram(int result) {
    pcscreen::dos::exitProcess(static_cast<uint8_t>(result));
}
