/*
 * Writes the global shadowSettings into a JSON object, field by field; the machine argument is
 * unused.
 */
#include "boxes/shadow_settings.h"
#include "cli/record_dumps.h"

namespace pcscreen::cli {

// A field that changes the size stops the build until this and the list below are updated.
static_assert(sizeof(ShadowSettings) == 10, "ShadowSettings changed: dump every field of it here");

void dumpShadowSettings(JsonObject& out, const vpc::VirtualPC&) {
    const ShadowSettings& s = shadowSettings;
    out.add("shadowPosition", s.shadowPosition);
    out.add("shadowAttribute", s.shadowAttribute);
    out.add("horizontalChar", s.horizontalChar);
    out.add("verticalChar", s.verticalChar);
    out.add("doubleWidth", s.doubleWidth);
    out.add("shadowEnabled", s.shadowEnabled);
}

}  // namespace pcscreen::cli
