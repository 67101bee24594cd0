/*
 * Writes the library's global videoState into a JSON object, each field under its member name. The
 * values come from that global, not from the machine passed in, so the dump shows whatever the
 * last library call left there.
 */
#include "cli/record_dumps.h"
#include "video/video_state.h"

namespace pcscreen::cli {

// Twenty-eight 16-bit fields and the row table: a new field must be added below as well.
static_assert(sizeof(VideoState) == 28 * 2 + sizeof(VideoState::RowOffsetTable),
              "VideoState changed: dump every field of it here");

// The unnamed machine parameter is there to match the RecordDump signature. v is a reference, so
// nothing is copied and the record is left unchanged.
void dumpVideoState(JsonObject& out, const vpc::VirtualPC&) {
    const VideoState& v = videoState;
    out.add("adapterType", v.adapterType);
    out.add("displayCode", v.displayCode);
    out.add("videoMode", v.videoMode);
    out.add("videoSegment", v.videoSegment);
    out.add("pageOffset", v.pageOffset);
    out.add("cellCount", v.cellCount);
    out.add("screenBytes", v.screenBytes);
    out.add("rows", v.rows);
    out.add("columns", v.columns);
    out.add("maxRow", v.maxRow);
    out.add("maxCol", v.maxCol);
    out.add("rowBytes", v.rowBytes);
    out.add("lastCellOffset", v.lastCellOffset);
    out.add("activePage", v.activePage);
    out.add("charHeight", v.charHeight);
    out.add("graphicsHeight", v.graphicsHeight);
    out.add("graphicsWidth", v.graphicsWidth);
    out.add("graphicsHeightX40", v.graphicsHeightX40);
    out.add("snowCheck", v.snowCheck);
    out.add("standardAttribute", v.standardAttribute);
    out.add("fillChar", v.fillChar);
    out.add("windowTop", v.windowTop);
    out.add("windowLeft", v.windowLeft);
    out.add("windowBottom", v.windowBottom);
    out.add("windowRight", v.windowRight);
    out.add("detectEnabled", v.detectEnabled);
    out.add("initialised", v.initialised);
    out.add("mouseCellWidth", v.mouseCellWidth);
    // The table goes out as one entry after the 28 single fields, which make up 56 bytes. The
    // assertion takes the table's size from the member itself, so changing its length needs no
    // edit there.
    out.add("RowOffsetTable", v.RowOffsetTable);
}

}  // namespace pcscreen::cli
