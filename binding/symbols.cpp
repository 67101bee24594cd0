#include "binding/script_functions.h"

namespace pcscreen::binding {

const ScriptSymbol scriptSymbols[] = {
    {nullptr, nullptr},
};

}  // namespace pcscreen::binding
