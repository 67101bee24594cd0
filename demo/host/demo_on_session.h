// The demo on the host, on a session: its keys, resizes and stop come through the platform.
#pragma once

#include <pcscreen/session.h>

namespace pcscreen::demo {

// Runs the demo on the session until the person leaves it, or the session's key script is done.
void runDemoOn(Session& session);

}  // namespace pcscreen::demo
