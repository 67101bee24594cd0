// How a display turns an attribute byte into a look. Colour adapters: bits 0-2 foreground
// (1 blue, 2 green, 4 red), bit 3 intensity, bits 4-6 background, bit 7 blink. The MDA knows
// only a few looks: underline (foreground 1 on background 0), reverse (foreground 0 on
// background 7), nothing at all (foreground and background 0), and normal text otherwise, each
// with intensity and blink.
#pragma once

#include <stdint.h>

namespace pcscreen::screen {

constexpr uint8_t foregroundOf(uint8_t attribute) {
    return attribute & 0x0F;
}
constexpr uint8_t backgroundOf(uint8_t attribute) {
    return (attribute >> 4) & 0x07;
}
constexpr bool blinks(uint8_t attribute) {
    return (attribute & 0x80) != 0;
}

struct MonoLook {
    bool intense = false;
    bool underline = false;
    bool reverse = false;
    bool invisible = false;
    bool blink = false;
};

constexpr MonoLook monoLook(uint8_t attribute) {
    const uint8_t fg = attribute & 0x07;
    const uint8_t bg = backgroundOf(attribute);
    MonoLook look;
    look.blink = blinks(attribute);
    look.intense = (attribute & 0x08) != 0;
    if (fg == 0 && bg == 7) {
        look.reverse = true;
    } else if (fg == 0 && bg == 0) {
        look.invisible = true;
    } else if (fg == 1 && bg == 0) {
        look.underline = true;
    }
    return look;
}

}  // namespace pcscreen::screen
