#include "binding/script_functions.h"

#include "binding/box_functions.h"

namespace pcscreen::binding {

const ScriptSymbol scriptSymbols[] = {
    {"BOX", BOX},
    {"BOXFRAME", BOXFRAME},
    {"BOXTITLE", BOXTITLE},
    {"MAKESHADOW", MAKESHADOW},
    {"SETSHADOW", SETSHADOW},
    {"SHADOWTYPE", SHADOWTYPE},
    {nullptr, nullptr},
};

}  // namespace pcscreen::binding
