#include "demo/app/demo_input.h"

#include "demo/app/demo_platform.h"

namespace pcscreen::demo {

namespace {

MouseTracker mouse;
bool stopped = false;
bool resized = false;
KeyListener keyListener = nullptr;

}  // namespace

void beginInput() {
    mouse = MouseTracker{};
    stopped = false;
    resized = false;
}

bool nextInput(ToolInput& input, bool wakeOnResize) {
    bool idle = true;  // the last pass gave nothing: time to ask the platform
    while (!stopped) {
        if (idle) {
            const DemoSignal signal = demoSignal();
            if (signal == DemoSignal::stop) {
                stopped = true;
                break;
            }
            resized = resized || signal == DemoSignal::redraw;
            if (resized && wakeOnResize) {
                input = ToolInput{};
                return true;
            }
        }
        input = readToolInput(mouse);
        if (input.key != 0 && keyListener != nullptr) {
            keyListener();
        }
        const MouseEventKind kind = input.mouse.kind;
        if (input.key != 0 || kind == MouseEventKind::click ||
            kind == MouseEventKind::doubleClick) {
            return !stopped;
        }
        // A press or a release: the click that follows may be waiting already.
        idle = input.empty();
    }
    input = ToolInput{};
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
    return mouse;
}

bool startMouse() {
    if (mousePresent() == 0) {
        return false;
    }
    showMouseCursor();
    return true;
}

}  // namespace pcscreen::demo
