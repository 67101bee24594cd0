/*
 * Fills videoState in one pass: the adapter, the mode from the BIOS, rows and columns, then the
 * segment, sizes, row table and window worked out from them. The steps keep this order because
 * later ones read fields set by earlier ones. initialised is set last, and ensureVideoState skips
 * the pass once it is 1.
 */
#include "core/video/video_state.h"

#include "core/video/adapter_detect.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

namespace {

struct ModeResolution {
    uint8_t lastMode;  // rows of the ladder run up to and including this mode
    int16_t width;
    int16_t height;
};

// Graphics resolution by video mode, first match wins; mode 7 is tested before it.
constexpr ModeResolution resolutionLadder[] = {
    {0x03, 0, 0},     {0x0D, 320, 200}, {0x0E, 640, 200}, {0x10, 640, 350},
    {0x12, 640, 480}, {0x13, 320, 200}, {0xFF, 0, 0},
};

// The ladder gives the first step whose lastMode is not below the mode: mode 11h passes 03h, 0Dh,
// 0Eh and 10h and stops at 12h, for 640 by 480 and a graphicsHeightX40 of 19200. Modes 0 to 3 and
// 7 get 0 by 0.
void setResolution(VideoState& v, uint8_t mode) {
    v.graphicsWidth = 0;
    v.graphicsHeight = 0;
    if (mode != 7) {
        for (const ModeResolution& step : resolutionLadder) {
            if (mode <= step.lastMode) {
                v.graphicsWidth = step.width;
                v.graphicsHeight = step.height;
                break;
            }
        }
    }
    v.graphicsHeightX40 = static_cast<uint16_t>(v.graphicsHeight * 40);
}

}  // namespace

VideoState videoState;

void initVideoState() {
    VideoState& v = videoState;
    // With detection off, the adapter type and display code already in the record stand and steer
    // the steps below.
    if (v.detectEnabled != 0) {
        v.displayCode = readDisplayCode();
        v.adapterType = detectAdapter();
        if (v.adapterType == adapter::mda) {
            v.charHeight = 14;
        } else if (v.adapterType == adapter::cga) {
            v.charHeight = 8;
        }
    }

    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::getVideoMode, 0);
    platform::callInterrupt(bios::videoService, r);
    v.videoMode = r.al();
    v.columns = r.ah();
    v.maxCol = static_cast<int16_t>(v.columns - 1);
    v.activePage = r.bh();

    setResolution(v, r.al());
    v.pageOffset = platform::peekWord(bios::dataSegment, bios::pageOffset);
    v.maxRow = 24;
    v.rows = 25;

    // EGA and later keep rows and columns in the BIOS data area; -1 counts as one of them.
    if (static_cast<uint16_t>(v.adapterType) >= adapter::ega) {
        uint8_t lastRow = platform::peekByte(bios::dataSegment, bios::screenRowsMinusOne);
        if (lastRow == 0) {
            lastRow = 24;
        }
        v.maxRow = lastRow;
        v.rows = static_cast<uint8_t>(lastRow + 1);
        v.columns =
            static_cast<int16_t>(platform::peekWord(bios::dataSegment, bios::screenColumns));
        v.maxCol = static_cast<int16_t>(v.columns - 1);
        // 40 columns give maxCol 39 and a width of 16; 0 columns give -1, which as unsigned is
        // 65535, and so 8.
        v.mouseCellWidth = static_cast<uint16_t>(v.maxCol) < 79 ? 16 : 8;
        v.charHeight =
            static_cast<int16_t>(platform::peekWord(bios::dataSegment, bios::characterHeight));
    }

    v.videoSegment = hasColourVideo() != 0 ? bios::colourTextSegment : bios::monoTextSegment;
    // 25 rows of 80 give 2000 cells and 4000 bytes, with the last cell at offset 3998 on page 0.
    v.cellCount = static_cast<uint16_t>((v.rows & 0xFF) * (v.columns & 0xFF));
    v.screenBytes = static_cast<uint16_t>(2 * v.cellCount);
    v.lastCellOffset = static_cast<uint16_t>(v.pageOffset + v.screenBytes - 2);
    v.rowBytes = static_cast<uint16_t>(2 * v.columns);

    uint16_t offset = v.pageOffset;
    for (unsigned row = 0; row < rowTableSize; ++row) {
        v.RowOffsetTable[row] = offset;
        offset = static_cast<uint16_t>(offset + v.rowBytes);
    }

    v.windowTop = 0;
    v.windowLeft = 0;
    v.windowBottom = v.maxRow;
    v.windowRight = v.maxCol;
    v.initialised = 1;
}

}  // namespace pcscreen
