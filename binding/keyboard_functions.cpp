#include "binding/keyboard_functions.h"

#include "binding/extend.h"
#include "keyboard/key_reader.h"
#include "keyboard/key_stuffing.h"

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
