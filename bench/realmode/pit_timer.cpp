/*
 * Restarts timer channel 0 and samples its falling count; elapsed counts are the earlier reading
 * minus the later, in 16 bits.
 */
#include "bench/realmode/pit_timer.h"

#include "platform/platform.h"
#include "platform/ports.h"

namespace pcscreen::realmode_bench {

namespace {

constexpr uint8_t channel0Mode2LowHigh = 0x34;
constexpr uint8_t channel0Latch = 0x00;

}  // namespace

void startTimer() {
    platform::disableInterrupts();
    platform::outPort(ports::timerCommand, channel0Mode2LowHigh);
    platform::outPort(ports::timerChannel0, 0);
    // The low byte went first, this is the high one; a divisor of 0 counts as 65536.
    platform::outPort(ports::timerChannel0, 0);
    platform::enableInterrupts();
}

uint16_t readTimer() {
    platform::outPort(ports::timerCommand, channel0Latch);
    // The low byte comes out first, so it is read in its own statement; argument order is
    // unspecified.
    const uint8_t low = platform::inPort(ports::timerChannel0);
    return platform::makeWord(platform::inPort(ports::timerChannel0), low);
}

}  // namespace pcscreen::realmode_bench
