// The layer stack's side of a stop: once run has handed a stop back, the program is ending, and
// the layers popped on the way out leave the screen as it is, so that it ends showing what was
// open (what a key script's dump is to show).
#pragma once

namespace pcscreen::toolkit {

// From now until the stack is empty again, popping a layer takes it off without drawing.
void holdLayersShown();

}  // namespace pcscreen::toolkit
