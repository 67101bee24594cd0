#include "host/cli/owed_at_abort.h"

#include <utility>

#include "host/runtime/process_exit.h"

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
