// Sizing the virtual PC's screen to a terminal: its BIOS data set as a mode set with that many
// rows and columns leaves it, and the library told to find its geometry again.
#pragma once

#include <stdint.h>

#include <string>

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::api {

struct ScreenSize {
    int rows = 0;
    int columns = 0;
    bool operator==(const ScreenSize&) const = default;
};

// The size the screen takes for a terminal of the given size: at least the minimum, and at most
// what the BIOS data (255 columns, 256 rows) and the 32 KiB of text video memory hold.
ScreenSize fittedSize(ScreenSize terminal, ScreenSize minimum);

// Why the library cannot use a screen of this size on a VGA, or empty when it can: it reads a
// rows byte of 0 (one row) as 25 rows and keeps the count in a byte (256 is 0), and a screen
// must fit in the 32 KiB of text video memory.
std::string unusableSize(ScreenSize size);

// The screen's size as the BIOS data gives it.
ScreenSize screenSize(const vpc::VirtualPC& pc);

// Sets page 0 of the given size, which must be one that fittedSize gives; the cells stay as they
// were. False when it already had that size (and nothing changed).
bool resizeScreen(vpc::VirtualPC& pc, ScreenSize size);

}  // namespace pcscreen::api
