// The frame, fill and title that every box is drawn with, kept from one BOX call to the next;
// setBoxFrame and setBoxTitle, which set them, are declared in the public header.
#pragma once

#include <stdint.h>

#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// Positions in frameString, clockwise from the top-left corner; the ninth is the fill.
namespace frame {
constexpr unsigned topLeft = 0;
constexpr unsigned top = 1;
constexpr unsigned topRight = 2;
constexpr unsigned right = 3;
constexpr unsigned bottomRight = 4;
constexpr unsigned bottom = 5;
constexpr unsigned bottomLeft = 6;
constexpr unsigned left = 7;
constexpr unsigned fill = 8;  // 0: the interior is left as it is
constexpr unsigned size = 9;
}  // namespace frame

constexpr unsigned titleCapacity = 131;
constexpr uint16_t maxTitleLength = titleCapacity - 1;

struct BoxSettings {
    // Single-line frame of code page 437, no fill.
    uint8_t frameString[frame::size] = {0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC4, 0xC0, 0xB3, 0x00};
    uint8_t titleText[titleCapacity] = {};  // absent when its first byte is 0
    uint16_t titleLength = 0;
    // 1 top centred, -1 bottom centred, 0 both left, 2 up top left, -2 down bottom left.
    int16_t titlePlacement = 1;
    uint8_t titleAttribute = 7;
};

extern BoxSettings boxSettings;

// Every field under its own name, in order: the one list that the state dump, the DOS player's
// transfer and the tests walk (the visitor's side is in core/binding/static_records.h).
template <typename Visitor>
void visitFields(BoxSettings& r, Visitor& v) {
    v.field("frameString", r.frameString);
    v.field("titleText", r.titleText);
    v.field("titleLength", r.titleLength);
    v.field("titlePlacement", r.titlePlacement);
    v.field("titleAttribute", r.titleAttribute);
}

// The nine frame bytes and a terminating zero (10 bytes); returns the buffer.
char* getBoxFrame(char* buffer);

// The title and a terminating zero (at most 131 bytes); returns the buffer.
char* getBoxTitle(char* buffer);

}  // namespace pcscreen
