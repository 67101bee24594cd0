/*
 * Adds the BIOS keyboard buffer's pointers and waiting keys to a JSON object, then the cursor
 * position, which is looked up for the active display page.
 */
#include "cli/record_dumps.h"
#include "platform/bios_data.h"

namespace pcscreen::cli {

void dumpBios(JsonObject& out, const vpc::VirtualPC& pc) {
    out.add("head", pc.wordAt(bios::dataSegment, bios::keyBufferHead));
    out.add("tail", pc.wordAt(bios::dataSegment, bios::keyBufferTail));
    out.add("words", pc.waitingKeys());
    const uint8_t page = pc.byteAt(bios::dataSegment, bios::activePage);
    out.add("cursorRow", pc.cursorRow(page));
    out.add("cursorCol", pc.cursorCol(page));
}

}  // namespace pcscreen::cli
