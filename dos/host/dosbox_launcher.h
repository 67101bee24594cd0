// Runs the DOS player once under DOSBox, headless: a temporary folder holds PLAYER.COM, the
// call list and a generated configuration; DOSBox mounts it as C:, runs the player with its
// output redirected to a file, and exits.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace pcscreen::dosbox {

struct LaunchResult {
    std::string report;   // what the player wrote
    std::string error;    // empty on success, else a one-line reason
};

// machine: DOSBox's name (vgaonly, ega, cga, hercules).
LaunchResult launchPlayer(const std::string& player, const std::string& machine,
                          const std::vector<uint8_t>& callList);

// The configuration file for one run.
std::string dosboxConfiguration(const std::string& machine, const std::string& folder);

}  // namespace pcscreen::dosbox
