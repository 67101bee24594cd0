// Every static record of the library back at its initial values, as a fresh process has them,
// except that the abort key is off: it would end the fuzzer's process.
#pragma once

#include "boxes/box_settings.h"
#include "boxes/shadow_settings.h"
#include "keyboard/key_buffer_state.h"
#include "keyboard/key_driver_state.h"
#include "mouse/mouse_state.h"
#include "video/video_state.h"

namespace pcscreen::fuzz {

inline void resetLibraryRecords() {
    videoState = VideoState{};
    keyDriverState = KeyDriverState{};
    keyDriverState.abortKey = 0;
    keyBufferState = KeyBufferState{};
    mouseState = MouseState{};
    shadowSettings = ShadowSettings{};
    boxSettings = BoxSettings{};
}

}  // namespace pcscreen::fuzz
