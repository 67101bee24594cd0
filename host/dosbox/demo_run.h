// One scripted run of DEMO.COM under DOSBox: a key steps file in, the machine it left out.
#pragma once

#include <optional>
#include <string>

#include "host/dosbox/player_report.h"

namespace pcscreen::dosbox {

// DEMO.COM: the file that PCSCREEN_DOS_DEMO names, the installed one, or the build's (see
// dos_program_path.h); empty when there is none.
std::string demoPath();

// The files of the demo's lists, and those a save of them makes on the way.
extern const char* const demoDataFiles[8];

// machine: DOSBox's name. The lists' files of dataDirectory (the regular ones) go in with
// DEMO.COM, and those it changed, made or removed come back so, each written whole and with its
// rights; the others are left as they are, links and special files among them. nullopt with a
// one-line reason in error when DOSBox or DEMO.COM fails; a report with aborted set when the
// abort key ended the demo.
std::optional<PlayerReport> runDemo(const std::string& machine, const std::string& keySteps,
                                    const std::string& dataDirectory, std::string& error);

}  // namespace pcscreen::dosbox
