#include "demo/app/demo_input.h"

#include "demo/app/demo_platform.h"

namespace pcscreen::demo {

namespace {

StandardInput standard;
bool stopped = false;
bool resized = false;
KeyListener keyListener = nullptr;

}  // namespace

void beginInput() {
    standard = StandardInput{};
    stopped = false;
    resized = false;
}

bool nextInput(Event& input, bool wakeOnResize) {
    const InputSource source = standardInput(standard);
    bool idle = true;  // the last read gave nothing: time to ask the platform
    while (!stopped) {
        if (idle) {
            const DemoSignal signal = demoSignal();
            if (signal == DemoSignal::stop) {
                stopped = true;
                break;
            }
            resized = resized || signal == DemoSignal::redraw;
        }
        if (resized && wakeOnResize) {
            input = Event{};
            return true;
        }
        const Event e = nextEvent(source);
        idle = e.kind == EventKind::none;
        switch (e.kind) {
        case EventKind::stop:
            stopped = true;
            break;
        case EventKind::resize:
            resized = true;
            break;
        case EventKind::key:
            input = e;
            if (keyListener != nullptr) {
                keyListener();
            }
            return true;
        case EventKind::mouse:
            // A press or a release leads to the click that the screens act on.
            if (e.mouse.kind == MouseEventKind::click ||
                e.mouse.kind == MouseEventKind::doubleClick) {
                input = e;
                return true;
            }
            break;
        case EventKind::none:
            break;
        }
    }
    input = Event{};
    return false;
}

bool takeResize() {
    const bool was = resized;
    resized = false;
    return was;
}

void listenForKeys(KeyListener listener) {
    keyListener = listener;
}

MouseTracker& demoMouse() {
    return standard.mouse;
}

bool startMouse() {
    if (mousePresent() == 0) {
        return false;
    }
    showMouseCursor();
    return true;
}

}  // namespace pcscreen::demo
