// One scripted run of DEMO.COM under DOSBox: a key steps file in, the machine it left out.
#pragma once

#include <optional>
#include <string>

#include "dos/host/player_report.h"

namespace pcscreen::dosbox {

// The built DEMO.COM, or the file that the environment variable PCSCREEN_DOS_DEMO names; empty
// when the real-mode build is not part of this build.
std::string demoPath();

// machine: DOSBox's name. nullopt with a one-line reason in error when DOSBox or DEMO.COM fails;
// a report with aborted set when the abort key ended the demo.
std::optional<PlayerReport> runDemo(const std::string& machine, const std::string& keySteps,
                                    std::string& error);

}  // namespace pcscreen::dosbox
