#include "core/binding/colour_functions.h"

#include "core/binding/extend.h"
#include "core/colour/colour_string.h"
#include "core/colour/standard_attribute.h"

using namespace pcscreen;

extern "C" void STANDARD() {
    _retni(setStandardAttribute(_parinfo(0) == 0 ? -2 : _parni(1)));
}

extern "C" void ATOATTR() {
    // A missing or non-string parameter reaches the converter as null, an empty string: 0.
    _retni(colourToAttribute(_parc(1)));
}
