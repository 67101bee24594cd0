// A snapshot of the screen kept up to date by reading only the cells that the virtual PC saw
// stored into since the last update, so that a frame in which little changed costs little
// whatever the screen's size. A new geometry, page, segment or machine reads it whole.
#pragma once

#include <stdint.h>

#include <vector>

#include "host/screen/screen_snapshot.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::screen {

class ScreenMirror {
public:
    // Brings the snapshot up to what the machine shows, as takeSnapshot would find it.
    void update(vpc::VirtualPC& pc);

    const ScreenSnapshot& screen() const { return screen_; }
    // The cells that the last update read again, row by row in order; null when it read all.
    const std::vector<CellSpan>* changed() const { return whole_ ? nullptr : &changed_; }

private:
    // The cells stored into since the last update; false when the machine cannot tell.
    bool readStored(vpc::VirtualPC& pc);
    void readWhole(vpc::VirtualPC& pc);

    ScreenSnapshot screen_;
    const vpc::VirtualPC* pc_ = nullptr;
    uint16_t segment_ = 0;
    uint16_t start_ = 0;
    bool whole_ = true;
    std::vector<CellSpan> changed_;
    std::vector<vpc::VirtualPC::StoredRange> stored_;
};

}  // namespace pcscreen::screen
