// A scripted run of DEMO.COM, for `pcscreen demo --on dosbox`: the machine set as the virtual
// PC of `pcscreen demo --keys` starts (mode 3 on a cleared screen, an empty keyboard buffer, the
// BIOS clock at the file's time and held there, so that only the script's waits move it), the
// key steps typed in as the program polls, and at the end the machine reported for the host.
#pragma once

namespace pcscreen::dos {

// Loads the key steps file and sets the machine up; on a bad file, reports why and ends with
// error level 2.
void beginScriptedRun(const char* stepsFile);

// True once a scripted run has given all its steps and the program has taken them.
bool scriptedRunDone();

// Puts back what the run changed and reports the machine.
void endScriptedRun();

}  // namespace pcscreen::dos
