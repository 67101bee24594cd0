/*
 * Reports the screen's position and size as the library sees them.
 */
#include "cli/screen_geometry.h"

#include "video/video_state.h"

namespace pcscreen::cli {

namespace {

// A negative count becomes 0 instead of wrapping to a huge unsigned number.
unsigned count(int16_t value) {
    return value > 0 ? static_cast<unsigned>(value) : 0;
}

}  // namespace

ScreenGeometry libraryScreenGeometry() {
    // ensureVideoState may fill the record in, so a copy is put back afterwards.
    const VideoState saved = videoState;
    ensureVideoState();
    const ScreenGeometry geometry{videoState.videoSegment, videoState.pageOffset,
                                  count(videoState.rows), count(videoState.columns)};
    videoState = saved;
    return geometry;
}

}  // namespace pcscreen::cli
