/*
 * Writes the fields of the global keyBufferState into the caller's open JSON object; the machine
 * argument is not used.
 */
#include "cli/record_dumps.h"
#include "keyboard/key_buffer_state.h"

namespace pcscreen::cli {

static_assert(sizeof(KeyBufferState) == 2 * 2, "KeyBufferState changed: dump every field of it here");

void dumpKeyBufferState(JsonObject& out, const vpc::VirtualPC&) {
    out.add("bufferReady", keyBufferState.bufferReady);
    out.add("bufferCapacity", keyBufferState.bufferCapacity);
}

}  // namespace pcscreen::cli
