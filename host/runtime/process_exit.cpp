#include "host/runtime/process_exit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "platform/exit_handlers.h"
#include "platform/process_exit.h"

namespace pcscreen::runtime {

namespace {

std::vector<std::function<void()>>& exitHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

platform::ExitHandlerTable applicationHandlers;

}  // namespace

void addExitHook(std::function<void()> hook) {
    exitHooks().push_back(std::move(hook));
}

}  // namespace pcscreen::runtime

namespace pcscreen::platform {

bool addExitHandler(ExitHandler handler) {
    return runtime::applicationHandlers.add(handler);
}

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
    // The application's own handlers come last, when the terminal is the shell's again.
    std::cout.flush();
    std::fflush(nullptr);
    runtime::applicationHandlers.runLatestFirst();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(runtime::abortExitStatus);
}

}  // namespace pcscreen::platform
