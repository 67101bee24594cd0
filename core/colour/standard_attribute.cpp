/*
 * Replaces the standard attribute and returns the previous one; a negative value only asks for it.
 */
#include "core/colour/standard_attribute.h"

#include "core/video/video_state.h"

namespace pcscreen {

int16_t setStandardAttribute(int16_t value) {
    const int16_t previous = videoState.standardAttribute;
    if (value >= 0) {
        videoState.standardAttribute = value;
    }
    return previous;
}

}  // namespace pcscreen
