// How drop shadows look and whether they are drawn, shared by the shadow engine and BOX;
// setShadowType and setShadowEnabled, which set them, are declared in the public header.
#pragma once

#include <stdint.h>

#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// Directions of shadowPosition, laid out like a numeric keypad: 7 8 9 / 4 5 6 / 1 2 3.
constexpr uint16_t lastShadowPosition = 9;  // 0, 5 and 10 up draw nothing

// FFh as a shadow character: keep the character already on the screen.
constexpr uint8_t keepScreenChar = 0xFF;

struct ShadowSettings {
    uint16_t shadowPosition = 1;
    // Low byte: the attribute of every shadow cell; above FFh with horizontalChar 0, blanks.
    uint16_t shadowAttribute = 8;
    uint8_t horizontalChar = keepScreenChar;
    uint8_t verticalChar = keepScreenChar;
    uint8_t doubleWidth = 0;    // non-zero: diagonal shadows two columns wide
    int16_t shadowEnabled = 1;  // only 1 draws
};

extern ShadowSettings shadowSettings;

// Every field under its own name, in order: the one list that the state dump, the DOS player's
// transfer and the tests walk (the visitor's side is in core/binding/static_records.h).
template <typename Visitor>
void visitFields(ShadowSettings& r, Visitor& v) {
    v.field("shadowPosition", r.shadowPosition);
    v.field("shadowAttribute", r.shadowAttribute);
    v.field("horizontalChar", r.horizontalChar);
    v.field("verticalChar", r.verticalChar);
    v.field("doubleWidth", r.doubleWidth);
    v.field("shadowEnabled", r.shadowEnabled);
}

// horizontalChar, verticalChar and doubleWidth from the first three bytes of a string, reading
// nothing past its terminating zero: bytes past it count as 0.
void copyShadowCharacters(const char* characters);

}  // namespace pcscreen
