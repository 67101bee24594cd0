#include "cli/record_dumps.h"
#include "mouse/mouse_state.h"

namespace pcscreen::cli {

// Seven 16-bit fields: a new field must be added below as well.
static_assert(sizeof(MouseState) == 7 * 2, "MouseState changed: dump every field of it here");

void dumpMouseState(JsonObject& out, const vpc::VirtualPC&) {
    const MouseState& m = mouseState;
    out.add("tested", m.tested);
    out.add("present", m.present);
    out.add("buttonCount", m.buttonCount);
    out.add("cursorVisible", m.cursorVisible);
    out.add("lastRow", m.lastRow);
    out.add("lastCol", m.lastCol);
    out.add("repeatCount", m.repeatCount);
}

}  // namespace pcscreen::cli
