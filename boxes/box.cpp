#include "boxes/box.h"

#include "boxes/box_settings.h"
#include "boxes/screen_rect.h"
#include "boxes/shadow.h"
#include "boxes/shadow_settings.h"
#include "video/video_state.h"

namespace pcscreen {

namespace {

constexpr uint8_t blank = 0x20;

// A missing or empty frame keeps the frame characters and fills with spaces; a frame of 1-8
// characters leaves the interior alone; a ninth character is the fill.
void takeFrame(const char* frameText) {
    uint8_t* f = boxSettings.frameString;
    f[frame::fill] = 0;
    if (frameText == nullptr || frameText[0] == 0) {
        f[frame::fill] = blank;
        return;
    }
    setBoxFrame(frameText);
}

bool hasTitle() { return boxSettings.titleText[0] != 0; }

}  // namespace

void drawTitleBorder(CellCursor& at, uint16_t width, uint8_t edge, uint8_t attribute) {
    if (width == 0) {
        return;
    }
    const uint16_t shown = boxSettings.titleLength < width ? boxSettings.titleLength : width;
    const int16_t placement = boxSettings.titlePlacement;
    const uint16_t pad = placement == 1 || placement == -1
                             ? static_cast<uint16_t>((width - shown) / 2)
                             : uint16_t{0};
    writeCellRun(at, pad, edge, attribute);
    writeTitleCells(at, shown);
    writeCellRun(at, static_cast<uint16_t>(width - shown - pad), edge, attribute);
}

void drawBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* frameText,
             int16_t attribute) {
    ensureVideoState();
    const ScreenRect r = clampToScreen(top, left, bottom, right);
    const bool wide = r.right > r.left;
    const bool tall = r.bottom > r.top;
    const uint16_t width = wide ? static_cast<uint16_t>(r.right - r.left - 1) : uint16_t{0};

    const uint8_t a = static_cast<uint8_t>(attribute < 0 ? videoState.standardAttribute
                                                         : attribute);
    takeFrame(frameText);
    const uint8_t* f = boxSettings.frameString;
    const int16_t placement = boxSettings.titlePlacement;

    uint16_t rowStart = static_cast<uint16_t>(videoState.RowOffsetTable[r.top] + 2 * r.left);
    CellCursor at{videoState.videoSegment, rowStart};

    writeCellRun(at, 1, f[frame::topLeft], a);
    if (width > 0) {
        if (placement >= 0 && hasTitle()) {
            drawTitleBorder(at, width, f[frame::top], a);
        } else {
            writeCellRun(at, width, f[frame::top], a);
        }
    }
    if (wide) {
        writeCellRun(at, 1, f[frame::topRight], a);
    }

    for (int16_t row = static_cast<int16_t>(r.top + 1); row < r.bottom; ++row) {
        rowStart = static_cast<uint16_t>(rowStart + videoState.rowBytes);
        at.offset = rowStart;
        writeCellRun(at, 1, f[frame::left], a);
        if (width > 0) {
            if (f[frame::fill] != 0) {
                writeCellRun(at, width, f[frame::fill], a);
            } else {
                at.skip(width);
            }
        }
        if (wide) {
            writeCellRun(at, 1, f[frame::right], a);
        }
    }

    if (tall) {
        rowStart = static_cast<uint16_t>(rowStart + videoState.rowBytes);
        at.offset = rowStart;
        writeCellRun(at, 1, f[frame::bottomLeft], a);
        if (wide) {
            if (placement <= 0 && hasTitle()) {
                drawTitleBorder(at, width, f[frame::bottom], a);
            } else {
                writeCellRun(at, width, f[frame::bottom], a);
            }
            writeCellRun(at, 1, f[frame::bottomRight], a);
        }
    }

    if (shadowSettings.shadowEnabled != 0) {
        drawShadow(r.top, r.left, r.bottom, r.right);
    }
}

}  // namespace pcscreen
