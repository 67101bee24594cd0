/*
 * Lets the library take its first look at a temporary virtual PC built from config and copies out
 * the geometry it finds, with videoState saved before and restored after.
 */
#include "host/cli/screen_geometry.h"

#include "core/video/video_state.h"

namespace pcscreen::cli {

namespace {

unsigned count(int16_t value) {
    return value > 0 ? static_cast<unsigned>(value) : 0;
}

}  // namespace

FirstReading firstReading(const vpc::Config& config) {
    const VideoState saved = videoState;
    FirstReading reading;
    {
        const vpc::VirtualPC pc(config);
        // Reset first, so that the reading comes from this machine and not from values found
        // earlier.
        videoState = VideoState{};
        ensureVideoState();
        reading.rows = count(videoState.rows);
        reading.columns = count(videoState.columns);
        // The library's own test: EGA and later, and -1 taken as unsigned.
        reading.readsRowsByte = static_cast<uint16_t>(videoState.adapterType) >= adapter::ega;
    }
    videoState = saved;
    return reading;
}

}  // namespace pcscreen::cli
