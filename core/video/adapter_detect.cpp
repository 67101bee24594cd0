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

struct CodeToAdapter {
    uint8_t displayCode;
    int16_t adapterCode;
};

// Tested in this order; a code not listed is not recognised.
constexpr CodeToAdapter combinationCodes[] = {
    {0xFF, adapter::unrecognised}, {0x01, adapter::mda},
    {0x02, adapter::cga},          {0x04, adapter::ega},
    {0x07, adapter::vga},          {0x08, adapter::vga},
    {0x0A, adapter::mcga},         {0x0B, adapter::mcga},
    {0x0C, adapter::mcga},         {0x06, adapter::professionalGraphics},
};

// The display code that the adapter type alone gives, from unrecognised to professional
// graphics; 0 where the BIOS is asked for it (EGA, VGA, MCGA).
constexpr int8_t knownDisplayCodes[] = {-1, 0x01, 0x02, 0, 0, 0, 0x06};
static_assert(adapter::unrecognised == -1 && adapter::mda == 0 && adapter::cga == 1 &&
                  adapter::professionalGraphics == 5 &&
                  sizeof knownDisplayCodes == adapter::professionalGraphics + 2,
              "knownDisplayCodes follows the adapter types");

Registers videoCall(uint16_t ax, uint16_t bx = 0) {
    Registers r;
    r.ax = ax;
    r.bx = bx;
    platform::callInterrupt(bios::videoService, r);
    return r;
}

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
    platform::outPort(ports::crtcData, kept);
    return readBack == crtcTestByte;
}

}  // namespace

int16_t detectAdapter() {
    const Registers dcc = videoCall(readCombinationCode);
    if (dcc.al() == bios::int10::displayCombination) {
        for (const CodeToAdapter& entry : combinationCodes) {
            if (entry.displayCode == dcc.bl()) {
                return entry.adapterCode;
            }
        }
        return adapter::unrecognised;
    }
    if (videoCall(alternateSelect, bios::int10::egaInformation).bl() !=
        bios::int10::egaInformation) {
        return adapter::ega;
    }
    if (videoCall(getVideoMode).al() == monochromeTextMode) {
        return adapter::mda;
    }
    return crtcReadsBack() ? adapter::cga : adapter::unrecognised;
}

int16_t readDisplayCode() {
    const int8_t known = knownDisplayCodes[detectAdapter() - adapter::unrecognised];
    if (known != 0) {
        return known;
    }
    const Registers dcc = videoCall(readCombinationCode);
    if (dcc.al() == bios::int10::displayCombination) {
        return static_cast<int8_t>(dcc.bl());
    }
    const Registers ega = videoCall(alternateSelect, bios::int10::egaInformation);
    if (ega.bl() == bios::int10::egaInformation) {
        return -1;
    }
    switch (ega.bh()) {
    case 0:
        return 0x04;
    case 1:
        return 0x05;
    default:
        return static_cast<int8_t>(ega.bl());
    }
}

int16_t hasColourVideo() {
    Registers r;
    platform::callInterrupt(bios::equipmentService, r);
    return (r.ax & bios::equipmentVideoBits) == bios::equipmentMonochrome ? 0 : 1;
}

}  // namespace pcscreen
