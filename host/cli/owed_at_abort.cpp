#include "host/cli/owed_at_abort.h"

#include <utility>

#include "host/runtime/process_exit.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen::cli {

namespace {

std::function<void()> owedNow;

}  // namespace

OwedAtAbort::OwedAtAbort(std::function<void()> owed) {
    static bool hooked = false;
    if (!hooked) {
        runtime::addExitHook([] {
            const std::function<void()> owing = std::exchange(owedNow, nullptr);
            if (owing) {
                // As a DOS program's exit does first, so that the screen shown is the program's
                // and the library's records are as DOS leaves them.
                hideMouseCursor();
                owing();
            }
        });
        hooked = true;
    }
    owedNow = std::move(owed);
}

OwedAtAbort::~OwedAtAbort() {
    owedNow = nullptr;
}

}  // namespace pcscreen::cli
