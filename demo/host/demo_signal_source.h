// The host's side of the demo's platform seam: where demoSignal's answers come from.
#pragma once

#include <functional>

#include "demo/app/demo_platform.h"

namespace pcscreen::demo {

// What demoSignal answers from now on; without a source it answers none.
void setDemoSignalSource(std::function<DemoSignal()> source);

}  // namespace pcscreen::demo
