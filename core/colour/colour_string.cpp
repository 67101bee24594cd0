#include "core/colour/colour_string.h"

#include "core/colour/extract_component.h"

namespace pcscreen {

namespace {

// The letters that add bits to a half: colours in bits 0-2, intensity (+) in 3, blink (*) in 7.
constexpr char bitLetters[] = "BGRW+*";
constexpr uint8_t letterBits[] = {0x01, 0x02, 0x04, 0x07, 0x08, 0x80};
static_assert(sizeof bitLetters - 1 == sizeof letterBits);

}  // namespace

int16_t parseColourHalf(const char* text, int16_t half) {
    // Colour and flag bits never overlap, so one byte gathers both.
    uint8_t v = 0;
    for (uint16_t left = 0xFFFFu; left != 0; --left, ++text) {
        uint8_t c = static_cast<uint8_t>(*text);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<uint8_t>(c - 32);
        }
        if (c == 0) {
            break;
        }
        if (c == 'U') {  // underline on a monochrome adapter: blue foreground
            v |= 0x01;
            break;
        }
        if (c == 'I') {  // inverse: black on white, whatever colour letters came before
            v = static_cast<uint8_t>((v & 0x88) | 0x70);
            break;
        }
        if (c == 'X') {  // blank: the half contributes nothing
            v = 0;
            break;
        }
        for (uint8_t k = 0; k != sizeof letterBits; ++k) {
            if (bitLetters[k] == c) {
                v |= letterBits[k];
            }
        }
    }
    if (half == foregroundHalf) {
        return v;
    }
    // Blink and intensity stay where they are in whichever half they stand.
    return static_cast<int16_t>((v & 0x88) | ((v & 0x07) << 4));
}

int16_t colourToAttribute(const char* text) {
    static constexpr char slash[] = "/";
    const char* source = text != nullptr ? text : "";
    // Half 1 is the first component, half 2 the second. A half longer than the buffer is cut,
    // never overrun.
    char half[colourHalfCapacity + 1];
    int16_t attribute = 0;
    for (int16_t n = foregroundHalf; n <= backgroundHalf; ++n) {
        extractComponent(source, slash, n, half, sizeof half);
        attribute = static_cast<int16_t>(attribute | parseColourHalf(half, n));
    }
    return attribute;
}

}  // namespace pcscreen
