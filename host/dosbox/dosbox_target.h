// Which DOSBox machine stands for an adapter, and the player's set-up steps that make it match
// a virtual-PC configuration: the mode set and geometry through the real video BIOS, then the
// keyboard buffer, keys, mouse, tick count and pokes. What DOSBox cannot honour is refused.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::dosbox {

// DOSBox's machine name for an adapter: vga → vgaonly, ega, cga, mda → hercules; nullopt for
// adapters that DOSBox does not emulate.
std::optional<std::string> dosboxMachine(vpc::Adapter adapter);

// The adapter named after "dosbox:" (vga, ega, cga, mda), or nullopt.
std::optional<vpc::Adapter> adapterOfTarget(const std::string& name);

struct SetupPlan {
    std::string machine;         // DOSBox's name
    std::vector<uint8_t> steps;  // set-up steps of the call list
    std::string refusal;         // non-empty: why DOSBox cannot run this configuration
};

SetupPlan planSetup(const vpc::Config& config);

}  // namespace pcscreen::dosbox
