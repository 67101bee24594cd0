// The virtual PC's I/O ports: the CRT controller's index and data ports and the status port.
#include "platform/virtual_pc/virtual_pc.h"

#include "platform/ports.h"
#include "platform/virtual_pc/adapter_traits.h"

namespace pcscreen::vpc {

uint8_t VirtualPC::readPort(uint16_t port) {
    // A retrace wait reads one port over and over: its count is kept at hand.
    if (lastPortRead_ == nullptr || lastPortRead_->first != port) {
        lastPortRead_ = &*portReads_.try_emplace(port, 0).first;
    }
    ++lastPortRead_->second;
    switch (port) {
    case ports::crtcData:
        if (traits(config_.adapter).crtcReadsBack && crtcIndex_ < crtc_.size()) {
            return crtc_[crtcIndex_];
        }
        return 0xFF;
    case ports::colourStatus:
        // Bit 0 alternates, so that both halves of a retrace wait finish.
        statusToggle_ ^= 1;
        return statusToggle_;
    default:
        return 0xFF;
    }
}

void VirtualPC::writePort(uint16_t port, uint8_t value) {
    switch (port) {
    case ports::crtcIndex:
        crtcIndex_ = value & 0x1F;
        break;
    case ports::crtcData:
        crtc_[crtcIndex_] = value;
        break;
    default:
        break;
    }
}

uint8_t servicePortIn(VirtualPC& pc, uint16_t port) {
    return pc.readPort(port);
}

void servicePortOut(VirtualPC& pc, uint16_t port, uint8_t value) {
    pc.writePort(port, value);
}

// Without a machine, nothing answers: ports float high.
uint8_t portIn(uint16_t port) {
    VirtualPC* pc = VirtualPC::current();
    return pc != nullptr ? servicePortIn(*pc, port) : 0xFF;
}

void portOut(uint16_t port, uint8_t value) {
    if (VirtualPC* pc = VirtualPC::current()) {
        servicePortOut(*pc, port, value);
    }
}

}  // namespace pcscreen::vpc
