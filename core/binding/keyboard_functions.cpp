#include "core/binding/keyboard_functions.h"

#include "core/binding/extend.h"
#include "core/keyboard/key_reader.h"
#include "core/keyboard/key_stuffing.h"

extern "C" {

// Whether the word went in is not passed back.
void __NSTUFF() {
    pcscreen::stuffWord(pcscreen::toBiosWord(_parni(1)));
}

void KEYPASS() {
    _retni(pcscreen::readKey().key);
}

void NSTUFFSTR() {
    _retni(pcscreen::stuffString(_parc(1)));
}
}
