#include "core/boxes/box.h"

#include "core/boxes/box_settings.h"
#include "core/boxes/screen_rect.h"
#include "core/boxes/shadow.h"
#include "core/boxes/shadow_settings.h"
#include "core/video/cell.h"
#include "core/video/screen_position.h"
#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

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

// Whether the box's rows can be stored straight: no retrace to wait for, and the last cell
// inside text video memory with no 16-bit wrap on the way, so that no cell needs a check.
bool storesDirectly(const ScreenRect& r, uint16_t firstCell) {
    const uint32_t last = firstCell +
                          static_cast<uint32_t>(r.bottom - r.top) * videoState.rowBytes +
                          2u * static_cast<uint32_t>(r.right - r.left);
    return videoState.snowCheck == 0 && last <= bios::textWindowLastCell;
}

// The frame characters of a box's three kinds of rows, top to bottom: first, inner, last.
constexpr uint8_t rowFrame[3][3] = {
    {frame::topLeft, frame::top, frame::topRight},
    {frame::left, frame::fill, frame::right},
    {frame::bottomLeft, frame::bottom, frame::bottomRight},
};

// The rows of one kind from at on, at moving past them: stored straight when direct, else cell
// by cell (each run of inner cells still one block store when snow checking is off), which
// serves where snow checking is on or the box nears the end of text video memory, a box one
// column wide, and a box whose interior stays as it is (skipInner on the rows between).
void drawRows(CellCursor& at, const platform::CellRows& rows, bool direct, bool wide,
              bool skipInner) {
    if (direct) {
        platform::storeRows(at.segment, at.offset, rows);
        at.offset = static_cast<uint16_t>(at.offset + rows.rows * rows.stride);
        return;
    }
    const uint8_t attribute = static_cast<uint8_t>(rows.first >> 8);
    for (uint16_t n = rows.rows; n != 0; --n) {
        const uint16_t rowStart = at.offset;
        writeCell(at, static_cast<uint8_t>(rows.first), attribute);
        if (wide) {
            if (skipInner) {
                at.skip(rows.count);
            } else {
                writeCellRun(at, rows.count, static_cast<uint8_t>(rows.run), attribute);
            }
            writeCell(at, static_cast<uint8_t>(rows.last), attribute);
        }
        at.offset = static_cast<uint16_t>(rowStart + rows.stride);
    }
}

void drawTitleRow(CellCursor& at, const BoxTitle& title, uint8_t first, uint8_t edge, uint8_t last,
                  uint16_t width, uint8_t attribute) {
    const uint16_t rowStart = at.offset;
    writeCell(at, first, attribute);
    drawTitleBorder(at, title, width, edge, attribute);
    writeCell(at, last, attribute);
    at.offset = static_cast<uint16_t>(rowStart + videoState.rowBytes);
}

// The box over the rectangle in the nine frame characters (the ninth the fill, 0 for none) with
// its title, then its shadow while shadows are on.
void drawFramedBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const uint8_t* f,
                   const BoxTitle& title, int16_t attribute) {
    ensureVideoState();
    const ScreenRect r = clampToScreen(top, left, bottom, right);
    const bool wide = r.right > r.left;
    const bool tall = r.bottom > r.top;
    const uint16_t width = wide ? static_cast<uint16_t>(r.right - r.left - 1) : uint16_t{0};

    const uint8_t a =
        static_cast<uint8_t>(attribute < 0 ? videoState.standardAttribute : attribute);
    const int16_t placement = title.placement;
    const bool hasTitle = title.length > 0;

    const uint16_t rowStart = static_cast<uint16_t>(videoState.RowOffsetTable[r.top] + 2 * r.left);
    CellCursor at{videoState.videoSegment, rowStart};
    const bool titleOnTop = width > 0 && placement >= 0 && hasTitle;
    const bool titleBelow = tall && wide && placement <= 0 && hasTitle;
    const uint16_t between =
        r.bottom > r.top + 1 ? static_cast<uint16_t>(r.bottom - r.top - 1) : uint16_t{0};
    const uint16_t rows[3] = {titleOnTop ? uint16_t{0} : uint16_t{1}, between,
                              tall && !titleBelow ? uint16_t{1} : uint16_t{0}};
    const bool keepInside = f[frame::fill] == 0;
    const bool direct = wide && !keepInside && storesDirectly(r, rowStart);

    if (titleOnTop) {
        drawTitleRow(at, title, f[frame::topLeft], f[frame::top], f[frame::topRight], width, a);
    }
    for (unsigned i = 0; i < 3; ++i) {
        const uint8_t* cells = rowFrame[i];
        const platform::CellRows kind = {makeCell(f[cells[0]], a),
                                         makeCell(f[cells[1]], a),
                                         makeCell(f[cells[2]], a),
                                         width,
                                         rows[i],
                                         videoState.rowBytes};
        drawRows(at, kind, direct, wide, i == 1 && keepInside);
    }
    if (titleBelow) {
        drawTitleRow(at, title, f[frame::bottomLeft], f[frame::bottom], f[frame::bottomRight],
                     width, a);
    }

    if (shadowSettings.shadowEnabled != 0) {
        drawShadow(r.top, r.left, r.bottom, r.right);
    }
}

}  // namespace

void drawTitleBorder(CellCursor& at, const BoxTitle& title, uint16_t width, uint8_t edge,
                     uint8_t attribute) {
    if (width == 0) {
        return;
    }
    const uint16_t shown = title.length < width ? title.length : width;
    const uint16_t pad = title.placement == 1 || title.placement == -1
                             ? static_cast<uint16_t>((width - shown) / 2)
                             : uint16_t{0};
    writeCellRun(at, pad, edge, attribute);
    writeTitleCells(at, title.text, shown, title.attribute);
    writeCellRun(at, static_cast<uint16_t>(width - shown - pad), edge, attribute);
}

void drawBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* frameText,
             int16_t attribute) {
    takeFrame(frameText);
    const BoxSettings& b = boxSettings;
    const uint16_t length = b.titleText[0] != 0 ? b.titleLength : uint16_t{0};
    drawFramedBox(top, left, bottom, right, b.frameString,
                  {b.titleText, length, b.titlePlacement, b.titleAttribute}, attribute);
}

void drawTitledBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* title,
                   int16_t attribute, int16_t titleAttribute) {
    ensureVideoState();
    uint8_t f[frame::size];
    for (unsigned i = 0; i < frame::fill; ++i) {
        f[i] = boxSettings.frameString[i];
    }
    f[frame::fill] = blank;
    const int16_t titled = titleAttribute < 0 ? attribute : titleAttribute;
    const uint8_t a = static_cast<uint8_t>(titled < 0 ? videoState.standardAttribute : titled);
    uint16_t length = 0;
    while (title != nullptr && length < maxTitleLength && title[length] != 0) {
        ++length;
    }
    drawFramedBox(top, left, bottom, right, f,
                  {reinterpret_cast<const uint8_t*>(title), length, 1, a}, attribute);
}

}  // namespace pcscreen
