/*
 * Adds the fields of the shared box settings to a JSON object under their own names.
 */
#include "boxes/box_settings.h"
#include "cli/record_dumps.h"

namespace pcscreen::cli {

// 9 + 131 + 2 + 2 + 2 = 146 bytes; the last 2 are the one-byte attribute and its padding.
static_assert(sizeof(BoxSettings) == frame::size + titleCapacity + 2 + 2 + 2,
              "BoxSettings changed: dump every field of it here");

void dumpBoxSettings(JsonObject& out, const vpc::VirtualPC&) {
    const BoxSettings& b = boxSettings;
    out.add("frameString", b.frameString);
    out.add("titleText", b.titleText);
    out.add("titleLength", b.titleLength);
    out.add("titlePlacement", b.titlePlacement);
    out.add("titleAttribute", b.titleAttribute);
}

}  // namespace pcscreen::cli
