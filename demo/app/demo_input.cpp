/*
 * Puts a thin layer over the chosen input source, so that the key listener is called for each key
 * before the reader gets the event. beginInput chooses both and must come before the first read.
 */
#include "demo/app/demo_input.h"

namespace pcscreen::demo {

namespace {

StandardInput standard;
InputSource under;
KeyListener keyListener = nullptr;

Event readDemo(void*) {
    const Event e = nextEvent(under);
    // Other kinds of event pass through without calling the listener.
    if (e.kind == EventKind::key && keyListener != nullptr) {
        keyListener();
    }
    return e;
}

const InputSource source{readDemo, nullptr};

}  // namespace

void beginInput(KeyListener listener, const InputSource* source) {
    standard = StandardInput{};
    under = source != nullptr ? *source : standardInput(standard);
    keyListener = listener;
}

const InputSource& demoInput() {
    return source;
}

bool startMouse() {
    if (mousePresent() == 0) {
        return false;
    }
    showMouseCursor();
    return true;
}

}  // namespace pcscreen::demo
