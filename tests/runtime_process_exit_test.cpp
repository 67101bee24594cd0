#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "host/runtime/process_exit.h"
#include "platform/process_exit.h"

namespace {

TEST(ProcessExitDeathTest, RunsHooksLatestFirstFlushesOutputAndExitsWithTheAbortStatus) {
    EXPECT_EXIT(
        {
            // Standard output goes where the death test looks, standard error, and is held in
            // a buffer until something flushes it.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            std::setvbuf(stdout, nullptr, _IOFBF, 4096);
            pcscreen::runtime::addExitHook([] { std::fputs("[first hook]", stderr); });
            pcscreen::runtime::addExitHook([] { throw std::runtime_error("hook failed"); });
            pcscreen::runtime::addExitHook([] { std::fputs("[second hook]", stderr); });
            std::cout << "[printed before the exit]";
            pcscreen::platform::processExit();
        },
        testing::ExitedWithCode(pcscreen::runtime::abortExitStatus),
        "\\[second hook\\]\\[first hook\\]\\[printed before the exit\\]");
    EXPECT_EQ(pcscreen::runtime::abortExitStatus, 3);
}

}  // namespace
