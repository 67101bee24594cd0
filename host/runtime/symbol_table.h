// Script functions by name. Names are kept in upper case and looked up without regard to case,
// as the scripts' language does.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/binding/script_functions.h"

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
    // Every name, in upper case and alphabetical order.
    std::vector<std::string> names() const;
    // The known name that takes the fewest letters changed, added or dropped to reach this
    // one (the first in alphabetical order of those as near); empty when the table is empty.
    std::string nearest(std::string_view name) const;

private:
    std::map<std::string, binding::ScriptFunction, std::less<>> functions_;
};

// ASCII letters in upper case, every other byte as it is.
std::string upperCase(std::string_view text);

}  // namespace pcscreen::runtime
