/*
 * Defines the single record shared by the key reader, filter, idle step and hot keys.
 */
#include "core/keyboard/key_driver_state.h"

namespace pcscreen {

KeyDriverState keyDriverState;

}  // namespace pcscreen
