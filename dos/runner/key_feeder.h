// Types the steps of a key steps file (dos/runner/key_steps.h) into the machine, one each time the
// program polls the keyboard with nothing waiting, exactly as the virtual PC's key script player
// does: a key with other modifiers than those held sets the shift flags one poll before the key
// is stuffed, a stuffed key lets one more poll pass before the next step, and a wait passes one
// tick a poll.
#pragma once

#include <stdint.h>

namespace pcscreen::dos {

// Takes the steps of a file's bytes after the header, size bytes at segment:offset; false when
// they do not parse. The bytes stay the caller's.
bool startFeeding(uint16_t segment, uint16_t offset, uint16_t size, uint8_t modifierFlags);

// True once every step has been given and the program has taken it.
bool feedingFinished();

// What one keyboard poll with nothing waiting does to the machine.
void feedPoll();

}  // namespace pcscreen::dos
