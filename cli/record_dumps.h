// One function per static record for --dump state, each writing every field of its record
// under the field's own name. A record joins the dump with a declaration here, its function in
// a file of its own (<record>_dump.cpp), and a row in the table of state_dump.cpp.
#pragma once

#include "cli/json_object.h"
#include "platform/host/virtual_pc.h"

namespace pcscreen::cli {

using RecordDump = void (*)(JsonObject& out, const vpc::VirtualPC& pc);

void dumpVideoState(JsonObject& out, const vpc::VirtualPC& pc);
void dumpShadowSettings(JsonObject& out, const vpc::VirtualPC& pc);
void dumpBoxSettings(JsonObject& out, const vpc::VirtualPC& pc);
// Without its handler pointers.
void dumpKeyDriverState(JsonObject& out, const vpc::VirtualPC& pc);
void dumpKeyBufferState(JsonObject& out, const vpc::VirtualPC& pc);
void dumpMouseState(JsonObject& out, const vpc::VirtualPC& pc);
// The BIOS's side: the keyboard buffer and the hardware cursor of the active page.
void dumpBios(JsonObject& out, const vpc::VirtualPC& pc);

}  // namespace pcscreen::cli
