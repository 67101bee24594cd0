/*
 * Gives scripts the drop shadow and its settings.
 */
#include "core/binding/box_functions.h"

#include "core/binding/extend.h"
#include "core/boxes/shadow.h"
#include "core/boxes/shadow_settings.h"

using namespace pcscreen;

extern "C" {

// Draws only while shadows are on; a missing coordinate counts as 0.
void MAKESHADOW() {
    drawShadow(_parni(1), _parni(2), _parni(3), _parni(4));
}

void SETSHADOW() {
    _retl(setShadowEnabled(_parl(1)));
}

void SHADOWTYPE() {
    setShadowType(_parni(1), _parni(2), _parc(3));
}

}  // extern "C"
