/*
 * Keeps the one frame and title record that box drawing reads, copying text in and out, so a
 * caller's string need not outlive the call.
 */
#include "core/boxes/box_settings.h"

#include "core/video/video_state.h"

namespace pcscreen {

BoxSettings boxSettings;

void setBoxFrame(const char* frameText) {
    if (frameText == nullptr) {
        return;
    }
    // A shorter string replaces only the leading positions: two characters change the top-left
    // corner and top edge, the other seven stay.
    for (unsigned i = 0; i < frame::size && frameText[i] != 0; ++i) {
        boxSettings.frameString[i] = static_cast<uint8_t>(frameText[i]);
    }
}

char* getBoxFrame(char* buffer) {
    for (unsigned i = 0; i < frame::size; ++i) {
        buffer[i] = static_cast<char>(boxSettings.frameString[i]);
    }
    buffer[frame::size] = 0;
    return buffer;
}

void setBoxTitle(const char* text, int16_t placement, int16_t attribute) {
    if (text == nullptr) {
        return;
    }
    BoxSettings& b = boxSettings;
    uint16_t length = 0;
    while (length < maxTitleLength && text[length] != 0) {
        b.titleText[length] = static_cast<uint8_t>(text[length]);
        ++length;
    }
    b.titleText[length] = 0;
    b.titleLength = length;
    b.titlePlacement = placement;
    // A negative attribute is resolved now, so a later change of the standard attribute does not
    // reach a stored title.
    b.titleAttribute =
        static_cast<uint8_t>(attribute < 0 ? videoState.standardAttribute : attribute);
}

char* getBoxTitle(char* buffer) {
    for (uint16_t i = 0; i < boxSettings.titleLength; ++i) {
        buffer[i] = static_cast<char>(boxSettings.titleText[i]);
    }
    buffer[boxSettings.titleLength] = 0;
    return buffer;
}

}  // namespace pcscreen
