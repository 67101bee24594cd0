// The BIOS keyboard ring as a machine fresh from its BIOS has it: the usual bounds, empty.
#pragma once

namespace pcscreen::dos {

// With interrupts off, so that no keystroke lands in a half-set ring.
void resetKeyRing();

}  // namespace pcscreen::dos
