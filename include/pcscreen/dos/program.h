// What the pcscreen kit's DOS start-up gives a real-mode program (a .COM built with
// pcscreen_add_dos_program), besides the library itself.
//
// The start-up checks the machine before main runs: a 386 or later processor (the kit is built
// for the 386), DOS 2.0 or later, and memory for the program and a stack of at least 16 KiB in
// its segment. When one is missing it prints one line and ends with error level 1 (DOS 1 has no
// error levels and just gets the line). Then it zeroes the program's data, fills the stack's free
// room with a pattern (for stackDepth below), runs its constructors and calls main, whose result
// becomes the error level.
//
// `pcscreen dos PROGRAM.COM --keys KEYS` runs the program under DOSBox with nothing of its own
// to add: when the environment asks for it (PCSCREEN_KEYS and PCSCREEN_REPORT), the start-up
// sets the machine up, types the keys in as the program polls the keyboard, stops the program
// at its first poll after the last key, and reports the screen it left to the host.
//
// The abort key (Alt-C, while the key reader runs) ends the program through the library's process
// exit: the exit handler below runs, the mouse pointer goes, the cursor comes back on a fresh
// line at the foot of the screen under what the program drew, the handlers registered with
// addAbortExitHandler (<pcscreen/leaving.h>) run, and the program ends with error level 3.
#pragma once

#include <stdint.h>

#include "pcscreen/dos/files.h"

namespace pcscreen::dos {

// The error level of a program that the abort key ended.
constexpr uint8_t abortErrorLevel = 3;
// The error level of a program that the start-up turned away.
constexpr uint8_t startupErrorLevel = 1;

// What followed the program's name on the DOS command line, leading blanks left out,
// zero-terminated; "" when nothing did.
const char* commandLine();

// Runs at the abort key's exit, before the screen is tidied: put back what the program changed
// outside its own memory (interrupt vectors, hardware). Null removes it.
using ExitHandler = void (*)();
void setExitHandler(ExitHandler handler);

// Ends the program with an error level at once.
[[noreturn]] void exitProcess(uint8_t errorLevel);

// The deepest the stack has gone since the start-up, in bytes below the stack pointer it began
// with (interrupt handlers' frames included). The start-up fills the free room between the
// program's data and that stack pointer with a pattern, and this finds the lowest byte that no
// longer holds it; a frame that happened to leave the pattern at its deepest bytes reads a few
// bytes shallower. A stack that ran into the data reads as the whole room.
uint16_t stackDepth();

}  // namespace pcscreen::dos
