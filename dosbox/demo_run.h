// One scripted run of DEMO.COM under DOSBox: a key steps file in, the machine it left out.
#pragma once

#include <optional>
#include <string>

#include "dosbox/player_report.h"

namespace pcscreen::dosbox {

// DEMO.COM: the file that PCSCREEN_DOS_DEMO names, the installed one, or the build's (see
// dos_program_path.h); empty when there is none.
std::string demoPath();

// machine: DOSBox's name. nullopt with a one-line reason in error when DOSBox or DEMO.COM fails;
// a report with aborted set when the abort key ended the demo.
std::optional<PlayerReport> runDemo(const std::string& machine, const std::string& keySteps,
                                    std::string& error);

}  // namespace pcscreen::dosbox
