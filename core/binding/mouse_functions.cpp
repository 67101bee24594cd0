/*
 * Passes each script call straight to the mouse code and hands the answer back as a logical or a
 * number, keeping no state here.
 */
#include "core/binding/mouse_functions.h"

#include "core/binding/extend.h"
#include "core/mouse/mouse_buttons.h"
#include "core/mouse/mouse_driver.h"
#include "core/mouse/mouse_position.h"

extern "C" {

void ISMOUSE() {
    _retl(pcscreen::mousePresent());
}

void M_CSRON() {
    _retl(pcscreen::showMouseCursor());
}

void M_CSROFF() {
    _retl(pcscreen::hideMouseCursor());
}

void M_INROW() {
    _retni(pcscreen::mouseRow());
}

void M_INCOL() {
    _retni(pcscreen::mouseCol());
}

// A mask that is not numeric also reads as 0.
void _ISBUTTON() {
    _retl(pcscreen::testButtons(static_cast<pcscreen::ButtonMask>(_parni(1))));
}
}
