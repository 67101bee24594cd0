// Script functions of the keyboard.
#pragma once

extern "C" {

void __NSTUFF();   // stuffs the keystroke word of script key code 1 (0 when missing); NIL
void KEYPASS();    // numeric: the key of one pass of the key reader, 0 when none waits
void NSTUFFSTR();  // numeric: how many characters of string 1 went into the buffer
}
