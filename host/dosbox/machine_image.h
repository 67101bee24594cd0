// Puts what the player found at the end of its run into a virtual PC and the host's static
// records, so that the dumps print from them exactly as after a run on the virtual PC.
#pragma once

#include <string>

#include "host/dosbox/player_report.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::dosbox {

// The BIOS data area and the text video window into pc's memory, each record's fields into the
// host record. An empty string on success, else a one-line reason.
std::string loadMachineImage(const PlayerReport& report, vpc::VirtualPC& pc);

}  // namespace pcscreen::dosbox
