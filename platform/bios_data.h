// The machine's fixed facts, each named once: the addresses the library and its programs read or
// write outside video memory, the text window, the interrupt services and their function numbers.
#pragma once

#include <stdint.h>

namespace pcscreen::bios {

constexpr uint16_t dataSegment = 0x0040;    // BIOS data area
constexpr uint16_t vectorSegment = 0x0000;  // interrupt vector table

// Offsets in the BIOS data area (segment 0040h).
constexpr uint16_t equipmentWord = 0x0010;
constexpr uint16_t shiftFlags = 0x0017;
constexpr uint16_t keyBufferHead = 0x001A;
constexpr uint16_t keyBufferTail = 0x001C;
constexpr uint16_t videoModeByte = 0x0049;
constexpr uint16_t screenColumns = 0x004A;
constexpr uint16_t pageSize = 0x004C;
constexpr uint16_t pageOffset = 0x004E;
constexpr uint16_t cursorPositions = 0x0050;  // eight words, one per page: row high, column low
// The cursor's scan lines: start in the high byte, end in the low; bit 5 of the start hides it.
constexpr uint16_t cursorShape = 0x0060;
constexpr uint8_t cursorHiddenBit = 0x20;
constexpr uint16_t activePage = 0x0062;
constexpr uint16_t crtcBasePort = 0x0063;
constexpr uint16_t timerTicksLow = 0x006C;
constexpr uint16_t timerTicksHigh = 0x006E;
// The tick count runs from 0 to 1800AFh; at midnight the timer interrupt starts it again at 0.
constexpr uint32_t timerTicksPerDay = 0x1800B0;
// Set by the timer interrupt when the tick count passes midnight; INT 1Ah function 00h reads it.
constexpr uint16_t midnightFlag = 0x0070;
constexpr uint16_t keyBufferStart = 0x0080;
constexpr uint16_t keyBufferEnd = 0x0082;
// The keyboard ring as the BIOS sets it up, 16 words of which 15 hold keys: its first word and
// the offset just past its last.
constexpr uint16_t defaultKeyRingStart = 0x001E;
constexpr uint16_t defaultKeyRingEnd = 0x003E;
constexpr uint16_t screenRowsMinusOne = 0x0084;
constexpr uint16_t characterHeight = 0x0085;

// The INT 33h vector, a far pointer in the vector table: offset, then segment.
constexpr uint16_t mouseVectorOffset = 0x00CC;
constexpr uint16_t mouseVectorSegment = 0x00CE;

constexpr uint8_t iretOpcode = 0xCF;

// Equipment word bits 4-5, the initial video mode: both set for a monochrome adapter.
constexpr uint16_t equipmentVideoBits = 0x0030;
constexpr uint16_t equipmentMonochrome = 0x0030;

// Text video memory: a 32 KiB window at either segment, its last cell at 7FFEh.
constexpr uint16_t colourTextSegment = 0xB800;
constexpr uint16_t monoTextSegment = 0xB000;
constexpr uint32_t textWindowBytes = 0x8000;
constexpr uint16_t textWindowLastCell = 0x7FFE;

// Interrupt services.
constexpr uint8_t videoService = 0x10;
constexpr uint8_t equipmentService = 0x11;
constexpr uint8_t keyboardService = 0x16;
constexpr uint8_t dosService = 0x21;
constexpr uint8_t mouseService = 0x33;

// Function numbers of each service: in AH, but for the mouse driver's, which are all of AX.
namespace int10 {
constexpr uint8_t setMode = 0x00;         // AL: the mode
constexpr uint8_t setCursorShape = 0x01;  // CH: start scan line, CL: end scan line
constexpr uint8_t setCursorPosition = 0x02;
constexpr uint8_t readCursorPosition = 0x03;
constexpr uint8_t selectPage = 0x05;  // AL: the page
constexpr uint8_t teletypeOutput = 0x0E;
constexpr uint8_t getVideoMode = 0x0F;
constexpr uint8_t characterGenerator = 0x11;  // AL = 12h: load the 8x8 font
constexpr uint8_t load8x8Font = 0x12;
constexpr uint8_t alternateSelect = 0x12;  // BL = 10h: EGA information
constexpr uint8_t egaInformation = 0x10;
constexpr uint8_t selectScanLines = 0x30;  // BL = 30h, AL = 01h: 350 scan lines
constexpr uint8_t scanLines350 = 0x01;
constexpr uint8_t displayCombination = 0x1A;  // AL = 00h: read the code
}  // namespace int10

namespace int16 {
constexpr uint8_t readKeystroke = 0x00;
constexpr uint8_t keystrokeStatus = 0x01;
constexpr uint8_t shiftFlags = 0x02;
constexpr uint8_t enhancedRead = 0x10;
constexpr uint8_t enhancedStatus = 0x11;
}  // namespace int16

namespace int21 {
constexpr uint8_t directConsole = 0x06;  // DL = FFh: input without waiting
constexpr uint8_t directConsoleInput = 0xFF;
constexpr uint8_t createFile = 0x3C;  // CX: the attributes
constexpr uint8_t openFile = 0x3D;    // AL: the access, 00h reading, 01h writing, 02h both
constexpr uint8_t closeFile = 0x3E;
constexpr uint8_t readFile = 0x3F;
constexpr uint8_t writeFile = 0x40;
constexpr uint8_t deleteFile = 0x41;
constexpr uint8_t seekFile = 0x42;    // AL: the origin; CX:DX the offset, DX:AX the new position
constexpr uint8_t renameFile = 0x56;  // DS:DX the old name, ES:DI the new
constexpr uint8_t getDate = 0x2A;     // CX the year, DH the month, DL the day
constexpr uint8_t fileAttributes = 0x43;  // AL 00h: get, into CX
constexpr uint8_t deviceControl = 0x44;   // AL 00h: a handle's information into DX
constexpr uint16_t isDevice = 0x0080;     // DX bit 7: the handle is a device, not a file
constexpr uint8_t duplicateHandle = 0x45;
constexpr uint8_t fileDateTime = 0x57;   // AL 00h: get, CX the time, DX the date
constexpr uint8_t createNewFile = 0x5B;  // as createFile, but fails when the file exists
constexpr uint8_t lockRegion = 0x5C;     // AL 00h lock, 01h unlock; CX:DX offset, SI:DI length
constexpr uint8_t commitFile = 0x68;     // DOS 3.3 and later
constexpr uint8_t terminate = 0x4C;      // AL: the error level
}  // namespace int21

namespace int33 {
constexpr uint16_t reset = 0x0000;  // AX = FFFFh when a driver is installed
constexpr uint16_t driverInstalled = 0xFFFF;
constexpr uint16_t showCursor = 0x0001;
constexpr uint16_t hideCursor = 0x0002;
constexpr uint16_t positionAndButtons = 0x0003;  // BL the buttons; BH the wheel, see below
constexpr uint16_t setPosition = 0x0004;
constexpr uint16_t pressData = 0x0005;
constexpr uint16_t releaseData = 0x0006;
// The wheel extension: a driver that has it answers AX = wheelApi with CX bit 0 set when the
// mouse has a wheel, and function 3 then gives in BH the wheel's notches since its last call,
// signed, positive toward the user. A driver without it leaves AX as it was and BH 0.
constexpr uint16_t wheelSupport = 0x0011;
constexpr uint16_t wheelApi = 0x574D;
constexpr uint16_t hasWheel = 0x0001;
}  // namespace int33

}  // namespace pcscreen::bios
