// What every side of the comparison draws, so that pcscreen, the limit kernels and ncurses store
// the same cells.
#pragma once

#include <stdint.h>

namespace pcscreen::bench {

// 80 printable characters.
inline constexpr char text80Characters[] =
    "The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs!!!";
static_assert(sizeof(text80Characters) == 81);

// A field: 60 characters of text of which the first 10 are skipped, in a field of 80 cells,
// so 50 text cells and 30 cells of padding.
inline constexpr char fieldText[] = "0123456789Lettings of the week: 14 flats, 3 houses, 2 shops.";
static_assert(sizeof(fieldText) == 61);
inline constexpr int16_t fieldWidth = 80;
inline constexpr int16_t fieldSkip = 10;

// Single-line frame, clockwise from the top-left corner (code page 437).
inline constexpr uint8_t singleFrame[] = {0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC4, 0xC0, 0xB3, 0};

// The same with a blank interior, as a box's frame string gives it.
inline constexpr char singleFrameFilled[] = "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3 ";

// The full-screen box of 80x25: its border cells.
inline constexpr uint32_t box80x25BorderCells = 2 * 80 + 2 * 23;

// The 40x10 box, rows 7-16, columns 20-59, with a shadow two columns wide below and to the
// right: 400 box cells, 2 x 10 cells of its vertical strip and 38 of its horizontal strip.
inline constexpr int box40Top = 7;
inline constexpr int box40Left = 20;
inline constexpr int box40Bottom = 16;
inline constexpr int box40Right = 59;
inline constexpr uint32_t box40ShadowedCells = 400 + 20 + 38;

}  // namespace pcscreen::bench
