/*
 * Identifies the display adapter by a chain of BIOS queries: the display combination call, then
 * the EGA information call, then the video mode, and last a direct probe of a CRTC register.
 * readDisplayCode builds on detectAdapter and asks the BIOS again only where the adapter type
 * leaves the code open, as with VGA in colour or monochrome. hasColourVideo stands apart and reads
 * the equipment word. Nothing is cached here, so each call runs its queries anew.
 */
#include "core/video/adapter_detect.h"

#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/ports.h"

namespace pcscreen {

namespace {

using platform::Registers;

constexpr uint16_t readCombinationCode = platform::makeWord(bios::int10::displayCombination, 0);
constexpr uint16_t alternateSelect = platform::makeWord(bios::int10::alternateSelect, 0);
constexpr uint16_t getVideoMode = platform::makeWord(bios::int10::getVideoMode, 0);
constexpr uint8_t monochromeTextMode = 7;
constexpr uint8_t crtcTestByte = 0x66;
constexpr uint16_t crtcSettleLoops = 256;

// Display combination codes, as INT 10h AX=1A00h answers them in BL.
namespace displayCode {
constexpr uint8_t mda = 0x01;
constexpr uint8_t cga = 0x02;
constexpr uint8_t egaColour = 0x04;
constexpr uint8_t egaMono = 0x05;
constexpr uint8_t professionalGraphics = 0x06;
constexpr uint8_t vgaMono = 0x07;
constexpr uint8_t vgaColour = 0x08;
constexpr uint8_t mcgaDigitalColour = 0x0A;
constexpr uint8_t mcgaMono = 0x0B;
constexpr uint8_t mcgaColour = 0x0C;
constexpr uint8_t unknown = 0xFF;
}  // namespace displayCode

// What readDisplayCode answers when no display code is known.
constexpr int16_t noDisplayCode = -1;

// AH=12h BL=10h leaves BH 0 for a colour EGA and 1 for a monochrome one.
constexpr uint8_t egaColourMonitor = 0;
constexpr uint8_t egaMonoMonitor = 1;

struct CodeToAdapter {
    uint8_t displayCode;
    int16_t adapterCode;
};

// Tested in this order; a code not listed is not recognised.
constexpr CodeToAdapter combinationCodes[] = {
    {displayCode::unknown, adapter::unrecognised},
    {displayCode::mda, adapter::mda},
    {displayCode::cga, adapter::cga},
    {displayCode::egaColour, adapter::ega},
    {displayCode::vgaMono, adapter::vga},
    {displayCode::vgaColour, adapter::vga},
    {displayCode::mcgaDigitalColour, adapter::mcga},
    {displayCode::mcgaMono, adapter::mcga},
    {displayCode::mcgaColour, adapter::mcga},
    {displayCode::professionalGraphics, adapter::professionalGraphics},
};

// The display code that the adapter type alone gives; 0 where the BIOS is asked for it (EGA,
// VGA, MCGA).
int16_t knownDisplayCode(int16_t adapterCode) {
    switch (adapterCode) {
    case adapter::unrecognised:
        return noDisplayCode;
    case adapter::mda:
        return displayCode::mda;
    case adapter::cga:
        return displayCode::cga;
    case adapter::professionalGraphics:
        return displayCode::professionalGraphics;
    default:
        // None of the codes above is 0, so 0 is free to mean that the BIOS must be asked.
        return 0;
    }
}

Registers videoCall(uint16_t ax, uint16_t bx = 0) {
    Registers r;
    r.ax = ax;
    r.bx = bx;
    platform::callInterrupt(bios::videoService, r);
    return r;
}

// Writes a test value to the cursor location register and reads it back; without a controller at
// these ports the value is not expected to return.
bool crtcReadsBack() {
    platform::outPort(ports::crtcIndex, ports::crtcCursorLocationLow);
    const uint8_t kept = platform::inPort(ports::crtcData);
    platform::outPort(ports::crtcData, crtcTestByte);
    // Give the controller time to latch the byte before reading it back.
    volatile uint16_t spin = crtcSettleLoops;
    while (spin != 0) {
        spin = spin - 1;
    }
    const uint8_t readBack = platform::inPort(ports::crtcData);
    // Puts the old byte back before returning, or the cursor would stay displaced.
    platform::outPort(ports::crtcData, kept);
    return readBack == crtcTestByte;
}

}  // namespace

int16_t detectAdapter() {
    const Registers dcc = videoCall(readCombinationCode);
    // AL echoes the function number only on a BIOS that supports the call; otherwise BL is no
    // display code.
    if (dcc.al() == bios::int10::displayCombination) {
        for (const CodeToAdapter& entry : combinationCodes) {
            if (entry.displayCode == dcc.bl()) {
                return entry.adapterCode;
            }
        }
        return adapter::unrecognised;
    }
    // An EGA BIOS replaces BL with its memory size, so an unchanged BL means the call is not
    // supported.
    if (videoCall(alternateSelect, bios::int10::egaInformation).bl() !=
        bios::int10::egaInformation) {
        return adapter::ega;
    }
    if (videoCall(getVideoMode).al() == monochromeTextMode) {
        return adapter::mda;
    }
    // The monochrome mode has been ruled out, so a CRTC that answers means CGA.
    return crtcReadsBack() ? adapter::cga : adapter::unrecognised;
}

int16_t readDisplayCode() {
    const int16_t known = knownDisplayCode(detectAdapter());
    // Covers -1 too, so an unrecognised adapter is answered without another BIOS call.
    if (known != 0) {
        return known;
    }
    const Registers dcc = videoCall(readCombinationCode);
    if (dcc.al() == bios::int10::displayCombination) {
        // Tells apart what detectAdapter merges: 07h and 08h both count as vga there but are
        // returned here as 7 and 8.
        return static_cast<int8_t>(dcc.bl());
    }
    const Registers ega = videoCall(alternateSelect, bios::int10::egaInformation);
    if (ega.bl() == bios::int10::egaInformation) {
        return noDisplayCode;
    }
    switch (ega.bh()) {
    case egaColourMonitor:
        return displayCode::egaColour;
    case egaMonoMonitor:
        return displayCode::egaMono;
    default:
        return static_cast<int8_t>(ega.bl());
    }
}

int16_t hasColourVideo() {
    Registers r;
    platform::callInterrupt(bios::equipmentService, r);
    // Every value of the video bits other than the monochrome one counts as colour.
    return (r.ax & bios::equipmentVideoBits) == bios::equipmentMonochrome ? 0 : 1;
}

}  // namespace pcscreen
