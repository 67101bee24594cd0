/*
 * Answers demoSignal from a session. runDemoOn keeps the session in a file-level pointer for as
 * long as the demo runs; each call polls it and maps its event to a signal, or gives none when the
 * pointer is null.
 */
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
    switch (running->poll()) {
    case SessionEvent::resized:
        return DemoSignal::redraw;
    case SessionEvent::finished:
        return DemoSignal::stop;
    case SessionEvent::none:
        break;
    }
    return DemoSignal::none;
}

void runDemoOn(Session& session) {
    running = &session;
    runLettingsDemo();
    running = nullptr;
}

}  // namespace pcscreen::demo
