#include "demo/host/demo_on_session.h"

#include "demo/app/demo_platform.h"
#include "demo/app/lettings_demo.h"

namespace pcscreen::demo {

namespace {

Session* running = nullptr;

}  // namespace

DemoSignal demoSignal() {
    if (running == nullptr) {
        return DemoSignal::none;
    }
    // The script's end reaches the demo as its input's stop, once every step of it was read.
    return running->poll() == SessionEvent::resized ? DemoSignal::redraw : DemoSignal::none;
}

void runDemoOn(Session& session) {
    running = &session;
    runLettingsDemo();
    running = nullptr;
}

}  // namespace pcscreen::demo
