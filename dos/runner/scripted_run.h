// A scripted run of a DOS program built with the kit, for the host's runners: the machine set as
// the virtual PC of `pcscreen demo --keys` starts (mode 3 on a cleared screen, an empty keyboard
// buffer, the BIOS clock at the file's time and held there, so that only the script's waits move
// it), the key steps typed in as the program polls, and at the end the machine reported for the
// host.
//
// DEMO.COM asks for its run itself (its command line names the key steps file) and stops once
// scriptedRunDone(). Any other program gets one from the kit's start-up when its environment
// holds PCSCREEN_KEYS (the key steps file) and PCSCREEN_REPORT (the report file to make): the
// program is stopped at its first keyboard poll after the last step, with a "W" record before
// the dumps, and a program that ends by itself is reported as it ends.
#pragma once

#include <stdint.h>

namespace pcscreen::dos {

// Loads the key steps file and sets the machine up, the report going to standard output; on a
// bad file, reports why and ends with error level 2.
void beginScriptedRun(const char* stepsFile);

// True once a scripted run has given all its steps and the program has taken it.
bool scriptedRunDone();

// Puts back what the run changed and reports the machine.
void endScriptedRun();

// The kit's start-up: begins the run that the environment asks for, if it does.
void beginScriptedRunIfAsked();

// The kit's process exit: ends the run that the environment asked for, if one is under way, or
// reports the abort key's end of a run that the program asked for.
void endScriptedRunAtExit();

}  // namespace pcscreen::dos
