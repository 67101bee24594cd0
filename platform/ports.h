// I/O ports that the library and its real-mode programs touch, and the values they use there.
#pragma once

#include "platform/platform.h"

namespace pcscreen::ports {

// CRT controller index ports, as the BIOS data area's word 0040:0063 holds them; the data port is
// the next one.
constexpr platform::Port monoCrtcIndex = 0x3B4u;
constexpr platform::Port crtcIndex = 0x3D4u;
constexpr platform::Port crtcData = 0x3D5u;
constexpr platform::Port colourStatus = 0x3DAu;  // bit 0: retrace in progress

// The interrupt controller's mask register: a bit set masks that line, bit 0 the timer.
constexpr platform::Port interruptMask = 0x21u;
constexpr uint8_t timerInterruptLine = 0x01u;

// The programmable interval timer: its command port and channel 0, the one that ticks the clock.
constexpr platform::Port timerCommand = 0x43u;
constexpr platform::Port timerChannel0 = 0x40u;

constexpr uint8_t crtcCursorLocationLow = 0x0Fu;
constexpr uint8_t statusRetrace = 0x01u;

}  // namespace pcscreen::ports
