// A rectangle of screen cells as the box and shadow engines take it: clamped onto the screen
// and put in order, so that top <= bottom and left <= right.
#pragma once

#include <stdint.h>

#include "core/video/video_state.h"

namespace pcscreen {

struct ScreenRect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};

inline int16_t clampTo(int16_t value, int16_t last) {
    if (value < 0) {
        return 0;
    }
    return value > last ? last : value;
}

// Each value clamped, then each pair put in order. Needs an initialised videoState.
inline ScreenRect clampToScreen(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    ScreenRect r{clampTo(top, videoState.maxRow), clampTo(left, videoState.maxCol),
                 clampTo(bottom, videoState.maxRow), clampTo(right, videoState.maxCol)};
    if (r.top > r.bottom) {
        const int16_t t = r.top;
        r.top = r.bottom;
        r.bottom = t;
    }
    if (r.left > r.right) {
        const int16_t l = r.left;
        r.left = r.right;
        r.right = l;
    }
    return r;
}

}  // namespace pcscreen
