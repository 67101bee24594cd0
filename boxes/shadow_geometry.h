// Where each shadow position puts its strips, as data: one row per position, strips in the
// order they are drawn.
#pragma once

#include <stdint.h>

#include "boxes/shadow_settings.h"

namespace pcscreen {

enum class StripKind : uint8_t { vertical, horizontal };

// Which end of a horizontal strip a diagonal shadow shortens by 1 + doubleWidth cells.
enum class StripTrim : uint8_t { none, leftEnd, rightEnd };

struct ShadowStrip {
    StripKind kind;
    // Rows moved against the rectangle: -1 up, +1 down. A horizontal strip lies in the row
    // above (-1) or below (+1) the rectangle.
    int8_t rowShift;
    // Vertical strips only: -1 / -2 the columns left of the left edge, +1 / +2 right of the
    // right edge; a strip two columns out belongs to double-width shadows alone.
    int8_t columnShift;
    StripTrim trim;
    bool rightToLeft;
};

struct ShadowGeometry {
    uint8_t stripCount;
    ShadowStrip strips[3];
};

namespace strip {
constexpr ShadowStrip column(int8_t rowShift, int8_t columnShift) {
    return {StripKind::vertical, rowShift, columnShift, StripTrim::none, false};
}
constexpr ShadowStrip row(int8_t rowShift, StripTrim trim, bool rightToLeft = false) {
    return {StripKind::horizontal, rowShift, 0, trim, rightToLeft};
}
}  // namespace strip

constexpr int8_t up = -1;
constexpr int8_t level = 0;
constexpr int8_t down = 1;

// Indexed by shadowPosition - 1; positions 0 and 10 up never reach the table.
constexpr ShadowGeometry shadowGeometry[] = {
    // 1: below and to the left
    {3, {strip::column(down, -1), strip::column(down, -2), strip::row(down, StripTrim::rightEnd)}},
    // 2: below
    {1, {strip::row(down, StripTrim::none)}},
    // 3: below and to the right, its row written from the right
    {3, {strip::column(down, 2), strip::column(down, 1),
         strip::row(down, StripTrim::leftEnd, true)}},
    // 4: to the left
    {1, {strip::column(level, -1)}},
    // 5: no shadow
    {0, {}},
    // 6: to the right
    {1, {strip::column(level, 1)}},
    // 7: above and to the left
    {3, {strip::column(up, -2), strip::column(up, -1), strip::row(up, StripTrim::rightEnd)}},
    // 8: above
    {1, {strip::row(up, StripTrim::none)}},
    // 9: above and to the right
    {3, {strip::row(up, StripTrim::leftEnd), strip::column(up, 2), strip::column(up, 1)}},
};
static_assert(sizeof(shadowGeometry) / sizeof(shadowGeometry[0]) == lastShadowPosition,
              "one geometry row for each shadow position 1-9");

}  // namespace pcscreen
