/*
 * Peeks at the BIOS keyboard buffer, and empties it by repeating peek and read until nothing is
 * left.
 */
#include "core/keyboard/key_waiting.h"

#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {
namespace {

bool biosKeyWaiting() {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int16::keystrokeStatus, 0);
    platform::callInterrupt(bios::keyboardService, r);
    return !r.zeroFlag;
}

}  // namespace

int16_t keyWaiting() {
    return biosKeyWaiting() ? 1 : 0;
}

void flushKeyboard() {
    // Testing before each read matters, since the read call blocks on an empty buffer.
    while (biosKeyWaiting()) {
        platform::Registers r;
        r.ax = platform::makeWord(bios::int16::readKeystroke, 0);
        platform::callInterrupt(bios::keyboardService, r);
    }
}

}  // namespace pcscreen
