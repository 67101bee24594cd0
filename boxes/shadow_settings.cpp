/*
 * Keeps the shadow settings that drawing reads and lets callers change them. setShadowType
 * replaces position, attribute and characters together, while setShadowEnabled touches just the
 * switch, so a new look never turns shadows on or off.
 */
#include "boxes/shadow_settings.h"

namespace pcscreen {

ShadowSettings shadowSettings;

namespace {
// For setShadowType this value restores the default; for setShadowEnabled it only asks for the
// current value.
constexpr int16_t defaultRequest = -2;
}

void copyShadowCharacters(const char* characters) {
    // Reading stops at the terminator, so a one-character string sets the horizontal character and
    // leaves the other two values 0.
    uint8_t bytes[3] = {0, 0, 0};
    for (unsigned i = 0; i < 3; ++i) {
        bytes[i] = static_cast<uint8_t>(characters[i]);
        if (bytes[i] == 0) {
            break;
        }
    }
    shadowSettings.horizontalChar = bytes[0];
    shadowSettings.verticalChar = bytes[1];
    shadowSettings.doubleWidth = bytes[2];
}

void setShadowType(int16_t position, int16_t attribute, const char* characters) {
    const ShadowSettings defaults;
    ShadowSettings& s = shadowSettings;
    s.shadowPosition = position == defaultRequest ? defaults.shadowPosition
                                                  : static_cast<uint16_t>(position);
    s.shadowAttribute = attribute == defaultRequest ? defaults.shadowAttribute
                                                    : static_cast<uint16_t>(attribute);
    // Null resets the whole look, overriding even a position and attribute passed in the same
    // call.
    if (characters == nullptr) {
        s.shadowPosition = defaults.shadowPosition;
        s.shadowAttribute = defaults.shadowAttribute;
        s.horizontalChar = defaults.horizontalChar;
        s.verticalChar = defaults.verticalChar;
        s.doubleWidth = defaults.doubleWidth;
        return;
    }
    copyShadowCharacters(characters);
}

int16_t setShadowEnabled(int16_t value) {
    const int16_t previous = shadowSettings.shadowEnabled;
    if (value != defaultRequest) {
        shadowSettings.shadowEnabled = value;
    }
    return previous;
}

}  // namespace pcscreen
