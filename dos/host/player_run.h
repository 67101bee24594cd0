// One run of the DOS player under DOSBox: a call list body (set-up steps and calls) in, the
// parsed report out.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "dos/host/player_report.h"

namespace pcscreen::dosbox {

// The built PLAYER.COM, or the file that the environment variable PCSCREEN_DOS_PLAYER names;
// empty when the real-mode build is not part of this build.
std::string playerPath();

// machine: DOSBox's name. body: steps without the magic and the end step. nullopt with a
// one-line reason in error when DOSBox or the player fails.
std::optional<PlayerReport> runPlayer(const std::string& machine,
                                      const std::vector<uint8_t>& body, std::string& error);

}  // namespace pcscreen::dosbox
