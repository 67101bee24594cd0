/*
 * Script calls pass straight to the mouse code, whose answer returns as a logical or a number.
 */
#include "binding/mouse_functions.h"

#include "binding/extend.h"
#include "mouse/mouse_buttons.h"
#include "mouse/mouse_driver.h"
#include "mouse/mouse_position.h"

using namespace pcscreen;

extern "C" {

void ISMOUSE() {
    _retl(mousePresent());
}

void M_CSRON() {
    _retl(showMouseCursor());
}

void M_CSROFF() {
    _retl(hideMouseCursor());
}

void M_INROW() {
    _retni(mouseRow());
}

void M_INCOL() {
    _retni(mouseCol());
}

void _ISBUTTON() {
    // The script's number is taken as a button mask.
    _retl(testButtons(static_cast<ButtonMask>(_parni(1))));
}

}
