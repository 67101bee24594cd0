// One run of the DOS player under DOSBox: a call list body (set-up steps and calls) in, the
// parsed report out.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "host/dosbox/player_report.h"

namespace pcscreen::dosbox {

// PLAYER.COM: the file that PCSCREEN_DOS_PLAYER names, the installed one, or the build's (see
// dos_program_path.h); empty when there is none.
std::string playerPath();

// machine: DOSBox's name. body: steps without the magic and the end step. nullopt with a
// one-line reason in error when DOSBox or the player fails.
std::optional<PlayerReport> runPlayer(const std::string& machine, const std::vector<uint8_t>& body,
                                      std::string& error);

}  // namespace pcscreen::dosbox
