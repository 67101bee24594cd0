/*
 * Ties each name a script can call to the function that runs for it, in one constant table grouped
 * by subject.
 */
#include "core/binding/script_functions.h"

#include "core/binding/box_functions.h"
#include "core/binding/colour_functions.h"
#include "core/binding/keyboard_functions.h"
#include "core/binding/mouse_functions.h"
#include "core/binding/screen_functions.h"

namespace pcscreen::binding {

// The null pair must stay last, since it marks the end for a walk without a count. The extern
// declaration in script_functions.h gives this const array external linkage.
const ScriptSymbol scriptSymbols[] = {
    // Screen fill and text output.
    {"CLS", CLS},
    {"PRINT", PRINT},
    {"SETSNOW", SETSNOW},
    // Boxes and shadows.
    {"BOX", BOX},
    {"BOXFRAME", BOXFRAME},
    {"BOXTITLE", BOXTITLE},
    {"MAKESHADOW", MAKESHADOW},
    {"SETSHADOW", SETSHADOW},
    {"SHADOWTYPE", SHADOWTYPE},
    // Colour.
    {"STANDARD", STANDARD},
    {"ATOATTR", ATOATTR},
    // Keyboard.
    {"__NSTUFF", __NSTUFF},
    {"KEYPASS", KEYPASS},
    {"NSTUFFSTR", NSTUFFSTR},
    // Mouse.
    {"ISMOUSE", ISMOUSE},
    {"M_CSRON", M_CSRON},
    {"M_CSROFF", M_CSROFF},
    {"M_INROW", M_INROW},
    {"M_INCOL", M_INCOL},
    {"_ISBUTTON", _ISBUTTON},
    {nullptr, nullptr},
};

}  // namespace pcscreen::binding
