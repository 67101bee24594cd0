#include "demo/host/demo_on_session.h"

#include "demo/app/lettings_demo.h"

namespace pcscreen::demo {

// The session types its script at the key reader's polls and stops the program once it is done,
// which the demo reads as its input's stop.
void runDemoOn(Session&) {
    runLettingsDemo();
}

}  // namespace pcscreen::demo
