// The functions that scripts call by name. A script function takes its parameters and gives its
// result through the parameter interface of extend.h.
#pragma once

#include <stdint.h>

namespace pcscreen::binding {

using ScriptFunction = void (*)();

struct ScriptSymbol {
    const char* name;  // upper case, as scripts call it
    ScriptFunction function;
};

// Every script function of the library, ended by an entry whose name is null.
extern const ScriptSymbol scriptSymbols[];

}  // namespace pcscreen::binding
