// The library as an application reaches it: script functions called by name through the run
// time, with their parameters and results as script values.
#pragma once

#include <stdint.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/symbol_table.h"
#include "runtime/value.h"

namespace pcscreen::demo {

class ScriptCalls {
public:
    ScriptCalls();

    // Those of names that the run time does not know; empty when it knows them all.
    std::vector<std::string> unknown(std::initializer_list<std::string_view> names) const;

    // Calls a known function (see unknown) and gives its result.
    runtime::Value call(std::string_view name, std::vector<runtime::Value> parameters = {}) const;
    // The result as a number, truncated to 16 bits as a parameter would be; 0 when not numeric.
    int16_t number(std::string_view name, std::vector<runtime::Value> parameters = {}) const;
    // The result as a logical; false when not logical.
    bool logical(std::string_view name, std::vector<runtime::Value> parameters = {}) const;

private:
    runtime::SymbolTable symbols_;
};

}  // namespace pcscreen::demo
