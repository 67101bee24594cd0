/*
 * Keeps one replaceable stop check, which programStopped runs anew at each call; while none is
 * set, the answer is false.
 */
#include "host/runtime/program_stop.h"

#include "platform/program_stop.h"

namespace pcscreen::runtime {

namespace {

// Built on first use, whatever the order of static initialisation.
std::function<bool()>& stopCheck() {
    static std::function<bool()> check;
    return check;
}

}  // namespace

void setStopCheck(std::function<bool()> check) {
    stopCheck() = std::move(check);
}

}  // namespace pcscreen::runtime

namespace pcscreen::platform {

bool programStopped() {
    const std::function<bool()>& check = runtime::stopCheck();
    return check && check();
}

}  // namespace pcscreen::platform
