/*
 * Holds the one record of shadow settings and the calls that change it. A request of -2 stands for
 * no value: setShadowType then falls back to the default, while setShadowEnabled changes nothing
 * and only reports the current setting.
 */
#include "core/boxes/shadow_settings.h"

namespace pcscreen {

ShadowSettings shadowSettings;

namespace {
constexpr int16_t defaultRequest = -2;
}

void copyShadowCharacters(const char* characters) {
    const uint8_t horizontal = static_cast<uint8_t>(characters[0]);
    // Each byte is read only when the one before it is not 0, so "A" gives 65, 0, 0 and nothing
    // past its terminator is touched.
    const uint8_t vertical = horizontal != 0 ? static_cast<uint8_t>(characters[1]) : 0;
    shadowSettings.horizontalChar = horizontal;
    shadowSettings.verticalChar = vertical;
    shadowSettings.doubleWidth = vertical != 0 ? static_cast<uint8_t>(characters[2]) : 0;
}

void setShadowType(int16_t position, int16_t attribute, const char* characters) {
    const ShadowSettings defaults;
    ShadowSettings& s = shadowSettings;
    s.shadowPosition =
        position == defaultRequest ? defaults.shadowPosition : static_cast<uint16_t>(position);
    s.shadowAttribute =
        attribute == defaultRequest ? defaults.shadowAttribute : static_cast<uint16_t>(attribute);
    // A null string resets the position and attribute as well, whatever was passed for them; only
    // shadowEnabled keeps its value.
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
