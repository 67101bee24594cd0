/*
 * Passes demoSignal on to a replaceable function object; storing an empty one brings back the
 * answer none.
 */
#include "demo/host/demo_signal_source.h"

namespace pcscreen::demo {

namespace {

std::function<DemoSignal()> signalSource;

}  // namespace

void setDemoSignalSource(std::function<DemoSignal()> source) {
    signalSource = std::move(source);
}

DemoSignal demoSignal() {
    return signalSource ? signalSource() : DemoSignal::none;
}

}  // namespace pcscreen::demo
