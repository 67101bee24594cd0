#include "binding/script_functions.h"

#include "binding/keyboard_functions.h"

namespace pcscreen::binding {

const ScriptSymbol scriptSymbols[] = {
    {"__NSTUFF", __NSTUFF},
    {"KEYPASS", KEYPASS},
    {"NSTUFFSTR", NSTUFFSTR},
    {nullptr, nullptr},
};

}  // namespace pcscreen::binding
