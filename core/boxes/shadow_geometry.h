// Where each shadow position puts its strips, as data: one row per position, strips in the
// order they are drawn.
#pragma once

#include <stdint.h>

#include "core/boxes/shadow_settings.h"

namespace pcscreen {

enum class StripKind : uint8_t { vertical, horizontal };

// Which end of a horizontal strip a diagonal shadow shortens by 1 + doubleWidth cells.
enum class StripTrim : uint8_t { none, leftEnd, rightEnd };

// Five bytes a strip, its flags sharing one: the table is part of the real-mode program too.
struct ShadowStrip {
    // Rows moved against the rectangle: -1 up, +1 down. A horizontal strip lies in the row
    // above (-1) or below (+1) the rectangle.
    int8_t rowShift;
    // Vertical strips only: -1 the column left of the left edge, +1 right of the right edge.
    int8_t columnShift;
    StripKind kind;
    StripTrim trim;
    // Vertical strips only: a diagonal shadow's column is two cells wide when doubleWidth is
    // set, the second cell further out.
    bool widens : 1;
    // Vertical strips two cells wide: where each is written on its own (snow checking, or a
    // screen past text video memory), the right-hand column goes first.
    bool rightColumnFirst : 1;
    bool rightToLeft : 1;
};

struct ShadowGeometry {
    uint8_t stripCount;
    ShadowStrip strips[2];
};

namespace strip {
constexpr ShadowStrip column(int8_t rowShift, int8_t columnShift) {
    ShadowStrip s{};
    s.rowShift = rowShift;
    s.columnShift = columnShift;
    s.kind = StripKind::vertical;
    return s;
}
constexpr ShadowStrip doubleColumn(int8_t rowShift, int8_t columnShift, bool rightColumnFirst) {
    ShadowStrip s = column(rowShift, columnShift);
    s.widens = true;
    s.rightColumnFirst = rightColumnFirst;
    return s;
}
constexpr ShadowStrip row(int8_t rowShift, StripTrim trim, bool rightToLeft = false) {
    ShadowStrip s{};
    s.rowShift = rowShift;
    s.kind = StripKind::horizontal;
    s.trim = trim;
    s.rightToLeft = rightToLeft;
    return s;
}
}  // namespace strip

constexpr int8_t up = -1;
constexpr int8_t level = 0;
constexpr int8_t down = 1;
constexpr int8_t toLeft = -1;
constexpr int8_t toRight = 1;

// Indexed by shadowPosition - 1; positions 0 and 10 up never reach the table.
constexpr ShadowGeometry shadowGeometry[] = {
    // 1: below and to the left, the inner column first
    {2, {strip::doubleColumn(down, toLeft, true), strip::row(down, StripTrim::rightEnd)}},
    // 2: below
    {1, {strip::row(down, StripTrim::none)}},
    // 3: below and to the right, the outer column first, its row written from the right
    {2, {strip::doubleColumn(down, toRight, true), strip::row(down, StripTrim::leftEnd, true)}},
    // 4: to the left
    {1, {strip::column(level, toLeft)}},
    // 5: no shadow
    {0, {}},
    // 6: to the right
    {1, {strip::column(level, toRight)}},
    // 7: above and to the left, the outer column first
    {2, {strip::doubleColumn(up, toLeft, false), strip::row(up, StripTrim::rightEnd)}},
    // 8: above
    {1, {strip::row(up, StripTrim::none)}},
    // 9: above and to the right, the outer column first
    {2, {strip::row(up, StripTrim::leftEnd), strip::doubleColumn(up, toRight, true)}},
};
static_assert(sizeof(shadowGeometry) / sizeof(shadowGeometry[0]) == lastShadowPosition,
              "one geometry row for each shadow position 1-9");

}  // namespace pcscreen
