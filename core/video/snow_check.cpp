/*
 * Sets the wait for retrace and returns the setting before the call; MDA and negative values
 * change nothing.
 */
#include "core/video/snow_check.h"

#include "core/video/video_state.h"

namespace pcscreen {

int16_t setSnowCheck(int16_t value) {
    ensureVideoState();
    const int16_t previous = videoState.snowCheck;
    if (videoState.adapterType != adapter::mda && value >= 0) {
        videoState.snowCheck = value;
    }
    return previous;
}

}  // namespace pcscreen
