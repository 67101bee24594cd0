// Addresses the library reads or writes outside video memory, each named once.
#pragma once

#include <stdint.h>

namespace pcscreen::bios {

constexpr uint16_t dataSegment = 0x0040;       // BIOS data area
constexpr uint16_t vectorSegment = 0x0000;     // interrupt vector table

// Offsets in the BIOS data area (segment 0040h).
constexpr uint16_t equipmentWord = 0x0010;
constexpr uint16_t shiftFlags = 0x0017;
constexpr uint16_t keyBufferHead = 0x001A;
constexpr uint16_t keyBufferTail = 0x001C;
constexpr uint16_t videoModeByte = 0x0049;
constexpr uint16_t screenColumns = 0x004A;
constexpr uint16_t pageSize = 0x004C;
constexpr uint16_t pageOffset = 0x004E;
constexpr uint16_t cursorPositions = 0x0050;   // eight words, one per page: row high, column low
constexpr uint16_t activePage = 0x0062;
constexpr uint16_t crtcBasePort = 0x0063;
constexpr uint16_t timerTicksLow = 0x006C;
constexpr uint16_t timerTicksHigh = 0x006E;
// The tick count runs from 0 to 1800AFh; at midnight the timer interrupt starts it again at 0.
constexpr uint32_t timerTicksPerDay = 0x1800B0;
constexpr uint16_t keyBufferStart = 0x0080;
constexpr uint16_t keyBufferEnd = 0x0082;
constexpr uint16_t screenRowsMinusOne = 0x0084;
constexpr uint16_t characterHeight = 0x0085;

// The INT 33h vector, a far pointer in the vector table: offset, then segment.
constexpr uint16_t mouseVectorOffset = 0x00CC;
constexpr uint16_t mouseVectorSegment = 0x00CE;

constexpr uint8_t iretOpcode = 0xCF;

// Text video memory.
constexpr uint16_t colourTextSegment = 0xB800;
constexpr uint16_t monoTextSegment = 0xB000;

// Interrupt services.
constexpr uint8_t videoService = 0x10;
constexpr uint8_t equipmentService = 0x11;
constexpr uint8_t keyboardService = 0x16;
constexpr uint8_t dosService = 0x21;
constexpr uint8_t mouseService = 0x33;

}  // namespace pcscreen::bios
