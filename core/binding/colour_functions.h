// Script functions of the colour attributes: STANDARD and ATOATTR.
#pragma once

extern "C" {

// STANDARD([attribute]): returns the standard attribute, replacing it when given one of 0 or
// more.
void STANDARD();
// ATOATTR(colourString): returns the attribute number of a colour string.
void ATOATTR();
}
