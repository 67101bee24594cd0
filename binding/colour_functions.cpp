#include "binding/colour_functions.h"

#include "binding/extend.h"
#include "colour/colour_string.h"
#include "colour/standard_attribute.h"

using namespace pcscreen;

extern "C" void STANDARD() {
    _retni(setStandardAttribute(_parinfo(0) == 0 ? -2 : _parni(1)));
}

extern "C" void ATOATTR() {
    // A missing or non-string parameter reaches the converter as null, an empty string: 0.
    _retni(colourToAttribute(_parc(1)));
}
