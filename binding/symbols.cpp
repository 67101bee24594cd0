/*
 * Pairs script names with the functions that run them.
 */
#include "binding/script_functions.h"

#include "binding/keyboard_functions.h"
#include "binding/mouse_functions.h"

namespace pcscreen::binding {

// The null pair marks the end, so new entries go above it.
const ScriptSymbol scriptSymbols[] = {
    {"__NSTUFF", __NSTUFF},
    {"KEYPASS", KEYPASS},
    {"NSTUFFSTR", NSTUFFSTR},
    {"ISMOUSE", ISMOUSE},
    {"M_CSRON", M_CSRON},
    {"M_CSROFF", M_CSROFF},
    {"M_INROW", M_INROW},
    {"M_INCOL", M_INCOL},
    {"_ISBUTTON", _ISBUTTON},
    {nullptr, nullptr},
};

}  // namespace pcscreen::binding
