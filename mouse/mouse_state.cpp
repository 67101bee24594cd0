#include "mouse/mouse_state.h"

namespace pcscreen {

MouseState mouseState;

}  // namespace pcscreen
