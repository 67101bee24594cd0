#include "binding/script_functions.h"

#include "binding/colour_functions.h"
#include "binding/screen_functions.h"

namespace pcscreen::binding {

const ScriptSymbol scriptSymbols[] = {
    {"ATOATTR", ATOATTR},
    {"CLS", CLS},
    {"PRINT", PRINT},
    {"SETSNOW", SETSNOW},
    {"STANDARD", STANDARD},
    {nullptr, nullptr},
};

}  // namespace pcscreen::binding
