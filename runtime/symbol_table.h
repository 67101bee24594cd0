// Script functions by name. Names are kept in upper case and looked up without regard to case,
// as the scripts' language does.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "binding/script_functions.h"

namespace pcscreen::runtime {

class SymbolTable {
public:
    // Every script function of the library.
    static SymbolTable library();

    // Adds a function, or replaces the one of the same name: hosts add their own, tests add
    // probes.
    void add(std::string_view name, binding::ScriptFunction function);
    // Null when no function has this name.
    binding::ScriptFunction find(std::string_view name) const;

private:
    std::map<std::string, binding::ScriptFunction, std::less<>> functions_;
};

// ASCII letters in upper case, every other byte as it is.
std::string upperCase(std::string_view text);

}  // namespace pcscreen::runtime
