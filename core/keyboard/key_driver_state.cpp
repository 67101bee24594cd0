#include "core/keyboard/key_driver_state.h"

namespace pcscreen {

namespace {

// Not constexpr, so that the record is filled in at start-up instead of stored as initialised data:
// the free hot key slots are 256 bytes of zeros, which then take no room in the real-mode program
// image.
KeyDriverState initialKeyDriverState() {
    return {};
}

}  // namespace

KeyDriverState keyDriverState = initialKeyDriverState();

}  // namespace pcscreen
