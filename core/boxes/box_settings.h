// The frame, fill and title that every box is drawn with, kept from one BOX call to the next.
#pragma once

#include <stdint.h>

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

// Copies up to 9 characters of the string into the frame from position 1 on; no terminator is
// written and later positions stay. A null frame changes nothing.
void setBoxFrame(const char* frame);
// The nine frame bytes and a terminating zero (10 bytes); returns the buffer.
char* getBoxFrame(char* buffer);

// Sets the title (its first 130 characters), its placement and its attribute; a negative
// attribute takes the standard attribute of this moment. A null text changes nothing.
void setBoxTitle(const char* text, int16_t placement, int16_t attribute);
// The title and a terminating zero (at most 131 bytes); returns the buffer.
char* getBoxTitle(char* buffer);

}  // namespace pcscreen
