#include "host/runtime/process_exit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "platform/process_exit.h"

namespace pcscreen::runtime {

namespace {

std::vector<std::function<void()>>& exitHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void addExitHook(std::function<void()> hook) {
    exitHooks().push_back(std::move(hook));
}

}  // namespace pcscreen::runtime

namespace pcscreen::platform {

// Called from deep inside the core, which is built without exceptions: nothing may escape, and
// the process ends here without unwinding, so no destructor or later output runs.
void processExit() {
    std::vector<std::function<void()>>& hooks = runtime::exitHooks();
    for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook) {
        try {
            (*hook)();
        } catch (...) {
            // The process ends whatever a hook does; the remaining hooks still get their turn.
        }
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(runtime::abortExitStatus);
}

}  // namespace pcscreen::platform
