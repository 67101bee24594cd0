#include "bench/realmode/pit_timer.h"

#include "platform/platform.h"

namespace pcscreen::realmode_bench {

namespace {

constexpr platform::Port timerCommand = 0x43;
constexpr platform::Port timerChannel0 = 0x40;
constexpr uint8_t channel0Mode2LowHigh = 0x34;
constexpr uint8_t channel0Latch = 0x00;

}  // namespace

void startTimer() {
    platform::disableInterrupts();
    platform::outPort(timerCommand, channel0Mode2LowHigh);
    platform::outPort(timerChannel0, 0);
    platform::outPort(timerChannel0, 0);
    platform::enableInterrupts();
}

uint16_t readTimer() {
    platform::outPort(timerCommand, channel0Latch);
    const uint8_t low = platform::inPort(timerChannel0);
    return platform::makeWord(platform::inPort(timerChannel0), low);
}

}  // namespace pcscreen::realmode_bench
