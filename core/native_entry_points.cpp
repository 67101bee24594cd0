// The entry points of <pcscreen/pcscreen.h> that the core has under other shapes; the rest of
// that header declares the core's own routines.
#include "include/pcscreen/pcscreen.h"

#include "core/keyboard/key_reader.h"
#include "core/video/video_state.h"

namespace pcscreen {

ScreenGeometry screenGeometry() {
    ensureVideoState();
    return {videoState.rows, videoState.columns, videoState.maxRow, videoState.maxCol};
}

KeyPass readKeyPass() {
    const KeyReadResult r = readKey();
    return {r.key, r.shiftState, r.idleRan};
}

}  // namespace pcscreen
