// The adapter kinds as the virtual PC's firmware answers them, shared by its services.
#pragma once

#include <stdint.h>

#include <optional>

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::vpc {

struct AdapterTraits {
    const char* name;
    std::optional<uint8_t> displayCode;  // answer of INT 10h AX=1A00h, colour display
    bool egaInfo;                        // answers INT 10h AH=12h BL=10h
    bool crtcReadsBack;                  // register 0Fh of the CRT controller reads back
    uint16_t characterHeight;
};

// Indexed by Adapter.
inline constexpr AdapterTraits adapterTraits[] = {
    {"vga", 0x08, false, false, 16},
    {"mcga", 0x0C, false, false, 16},
    {"ega", std::nullopt, true, false, 14},
    {"cga", std::nullopt, false, true, 8},
    {"mda", std::nullopt, false, false, 14},
    {"pgc", 0x06, false, false, 16},
    {"unknown", std::nullopt, false, false, 16},
};
static_assert(sizeof(adapterTraits) / sizeof(adapterTraits[0]) == 7);

inline const AdapterTraits& traits(Adapter adapter) {
    return adapterTraits[static_cast<int>(adapter)];
}

inline bool isMonochrome(const Config& config) {
    return config.monochrome.value_or(config.adapter == Adapter::mda);
}

}  // namespace pcscreen::vpc
