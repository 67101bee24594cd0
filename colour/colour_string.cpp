#include "colour/colour_string.h"

#include "colour/extract_component.h"

namespace pcscreen {

int16_t parseColourHalf(const char* text, int16_t half) {
    uint8_t colour = 0;
    uint8_t flags = 0;
    bool scanning = true;
    for (uint16_t i = 0; scanning && i != 0xFFFFu; ++i) {
        uint8_t c = static_cast<uint8_t>(text[i]);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<uint8_t>(c - 32);
        }
        switch (c) {
        case 0:
            scanning = false;
            break;
        case 'U':   // underline on a monochrome adapter: blue foreground
            flags |= 0x01;
            scanning = false;
            break;
        case 'I':   // inverse: black on white, whatever colour letters came before
            colour = 0x70;
            scanning = false;
            break;
        case 'X':   // blank: the half contributes nothing
            colour = 0;
            flags = 0;
            scanning = false;
            break;
        case '*':
            flags |= 0x80;
            break;
        case '+':
            flags |= 0x08;
            break;
        case 'B':
            colour |= 0x01;
            break;
        case 'G':
            colour |= 0x02;
            break;
        case 'R':
            colour |= 0x04;
            break;
        case 'W':
            colour |= 0x07;
            break;
        default:
            break;
        }
    }
    const uint8_t v = static_cast<uint8_t>(colour | flags);
    if (half == foregroundHalf) {
        return v;
    }
    // Blink and intensity stay where they are in whichever half they stand.
    return static_cast<int16_t>((v & 0x88) | ((v & 0x07) << 4));
}

int16_t colourToAttribute(const char* text) {
    static constexpr char slash[] = "/";
    // Halves longer than the buffers are cut, never overrun.
    char foreground[colourHalfCapacity + 1];
    char background[colourHalfCapacity + 1];
    const char* source = text != nullptr ? text : "";
    extractComponent(source, slash, 1, foreground, sizeof foreground);
    extractComponent(source, slash, 2, background, sizeof background);
    return static_cast<int16_t>(parseColourHalf(background, backgroundHalf) |
                                parseColourHalf(foreground, foregroundHalf));
}

}  // namespace pcscreen
