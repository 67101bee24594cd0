// One scripted run under DOSBox of any program built with the kit: the program and a key steps
// file in the C: folder, the environment naming them for the kit's start-up (PCSCREEN_KEYS and
// PCSCREEN_REPORT, see dos/runner/scripted_run.h), and the machine it left out.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "host/dosbox/player_report.h"

namespace pcscreen::dosbox {

struct ProgramRun {
    enum class End {
        ended,     // the program ended by itself, with errorLevel
        stopped,   // it polled for keys after its last one, and was stopped there
        timedOut,  // it neither ended nor polled for more keys within the time limit
        failed,    // DOSBox or the program failed: error says why
    };
    End end = End::failed;
    int errorLevel = 0;
    std::optional<PlayerReport> report;  // the machine at the end, for ended and stopped
    std::string error;
};

// The name a DOS program takes in the C: folder: the file's own name upper-cased, when it is a
// .COM with a DOS 8.3 name; empty otherwise.
std::string dosNameOf(const std::string& path);

// machine: DOSBox's name; program: a .COM on the host.
ProgramRun runProgram(const std::string& machine, const std::string& program,
                      const std::string& keySteps, std::chrono::seconds timeLimit);

}  // namespace pcscreen::dosbox
