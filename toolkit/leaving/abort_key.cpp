/*
 * Swaps the abort key held in the shared keyDriverState, returning the old one, and hands exit
 * handlers to the platform layer.
 */
#include "core/keyboard/key_driver_state.h"
#include "include/pcscreen/leaving.h"
#include "platform/exit_handlers.h"

namespace pcscreen {

int16_t setAbortKey(int16_t key) {
    const int16_t before = keyDriverState.abortKey;
    keyDriverState.abortKey = key;
    return before;
}

int16_t addAbortExitHandler(AbortExitHandler handler) {
    return platform::addExitHandler(handler) ? 1 : 0;
}

}  // namespace pcscreen
