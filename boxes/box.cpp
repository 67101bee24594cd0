#include "boxes/box.h"

#include "boxes/box_settings.h"
#include "boxes/screen_rect.h"
#include "boxes/shadow.h"
#include "boxes/shadow_settings.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "video/cell.h"
#include "video/screen_position.h"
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

// Whether the box's rows can be stored straight: no retrace to wait for, and the last cell
// inside text video memory with no 16-bit wrap on the way, so that no cell needs a check.
bool storesDirectly(const ScreenRect& r, uint16_t firstCell) {
    const uint32_t last = firstCell + static_cast<uint32_t>(r.bottom - r.top) * videoState.rowBytes +
                          2u * static_cast<uint32_t>(r.right - r.left);
    return videoState.snowCheck == 0 && last <= bios::textWindowLastCell;
}

// The cells of a row without a title: its first one; then, when the box is wide, width cells of
// inner (passed over when storeInner is false) and its last one. rows such rows, one framed run
// each when direct.
struct RowCells {
    uint8_t first;
    uint8_t inner;
    uint8_t last;
    bool storeInner;
};

void drawRows(CellCursor& at, const RowCells& cells, uint16_t rows, uint16_t width, bool wide,
              bool direct, uint8_t attribute) {
    if (direct && wide && cells.storeInner) {
        const platform::FramedRows framed{makeCell(cells.first, attribute),
                                          makeCell(cells.inner, attribute),
                                          makeCell(cells.last, attribute),
                                          width,
                                          rows,
                                          videoState.rowBytes};
        platform::storeFramedRows(at.segment, at.offset, framed);
        at.offset = static_cast<uint16_t>(at.offset + rows * videoState.rowBytes);
        return;
    }
    for (; rows != 0; --rows) {
        const uint16_t rowStart = at.offset;
        writeCell(at, cells.first, attribute);
        if (wide) {
            if (cells.storeInner) {
                writeCellRun(at, width, cells.inner, attribute);
            } else {
                at.skip(width);
            }
            writeCell(at, cells.last, attribute);
        }
        at.offset = static_cast<uint16_t>(rowStart + videoState.rowBytes);
    }
}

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
    const bool direct = storesDirectly(r, rowStart);

    if (width > 0 && placement >= 0 && hasTitle()) {
        writeCell(at, f[frame::topLeft], a);
        drawTitleBorder(at, width, f[frame::top], a);
        writeCell(at, f[frame::topRight], a);
        at.offset = static_cast<uint16_t>(rowStart + videoState.rowBytes);
    } else {
        drawRows(at, {f[frame::topLeft], f[frame::top], f[frame::topRight], true}, 1, width,
                 wide, direct, a);
    }

    if (r.bottom > r.top + 1) {
        drawRows(at, {f[frame::left], f[frame::fill], f[frame::right], f[frame::fill] != 0},
                 static_cast<uint16_t>(r.bottom - r.top - 1), width, wide, direct, a);
    }

    if (tall) {
        if (wide && placement <= 0 && hasTitle()) {
            writeCell(at, f[frame::bottomLeft], a);
            drawTitleBorder(at, width, f[frame::bottom], a);
            writeCell(at, f[frame::bottomRight], a);
        } else {
            drawRows(at, {f[frame::bottomLeft], f[frame::bottom], f[frame::bottomRight], true}, 1,
                     width, wide, direct, a);
        }
    }

    if (shadowSettings.shadowEnabled != 0) {
        drawShadow(r.top, r.left, r.bottom, r.right);
    }
}

}  // namespace pcscreen
