// I/O ports the library touches.
#pragma once

#include "platform/platform.h"

namespace pcscreen::ports {

constexpr platform::Port crtcIndex = 0x3D4u;
constexpr platform::Port crtcData = 0x3D5u;
constexpr platform::Port colourStatus = 0x3DAu;  // bit 0: retrace in progress

constexpr uint8_t crtcCursorLocationLow = 0x0Fu;
constexpr uint8_t statusRetrace = 0x01u;

}  // namespace pcscreen::ports
