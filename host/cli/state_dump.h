// --dump state: JSON of every static record of the library, and of the BIOS's keyboard buffer
// and cursor, as the script left them.
#pragma once

#include <string>

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::cli {

// The JSON object, ended by a newline.
std::string stateDump(const vpc::VirtualPC& pc);

}  // namespace pcscreen::cli
