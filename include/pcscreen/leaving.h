// The abort key and what runs when it ends the process. The key reader ends the process from
// inside readKeyPass (and every wait that reads keys) when the abort key is typed: on the host
// with exit status 3 after the terminal is given back, in a DOS program with error level 3 after
// the pointer is hidden and the cursor put on a fresh last line. Exit handlers let the
// application put back what it changed outside itself first (files, vectors, a lock).
// Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

namespace pcscreen {

// Sets the key code (as readKeyPass returns it, see <pcscreen/key_codes.h>) that ends the
// process; 0 switches the abort test off, and the key then comes back as any other. Alt-C at
// start. Returns the one set before.
int16_t setAbortKey(int16_t key);

using AbortExitHandler = void (*)();

// Registers a handler to run when the abort key ends the process, after the terminal is given
// back (host) or the screen tidied (DOS): handlers run last registered first, each once. Up to
// 16; 1 when registered, 0 when the table is full or the handler null. An application that ends
// in its own way does not run them.
int16_t addAbortExitHandler(AbortExitHandler handler);

}  // namespace pcscreen
