/*
 * Each call looks its function up by name in one symbol table, taken at construction, and runs it
 * on script values; the typed forms go through the same path and convert what comes back.
 */
#include "demo/script_calls.h"

#include <stdexcept>

#include "runtime/parameter_frame.h"

namespace pcscreen::demo {

ScriptCalls::ScriptCalls() : symbols_(runtime::SymbolTable::library()) {}

std::vector<std::string> ScriptCalls::unknown(std::initializer_list<std::string_view> names) const {
    std::vector<std::string> missing;
    for (std::string_view name : names) {
        if (symbols_.find(name) == nullptr) {
            missing.emplace_back(name);
        }
    }
    return missing;
}

runtime::Value ScriptCalls::call(std::string_view name,
                                 std::vector<runtime::Value> parameters) const {
    const binding::ScriptFunction function = symbols_.find(name);
    // An unknown name throws before any parameter is passed on; callers can test their names with
    // unknown first.
    if (function == nullptr) {
        throw std::logic_error("no script function " + std::string(name));
    }
    return runtime::callScriptFunction(function, std::move(parameters));
}

int16_t ScriptCalls::number(std::string_view name, std::vector<runtime::Value> parameters) const {
    const runtime::Value result = call(name, std::move(parameters));
    const double* value = std::get_if<double>(&result);
    // The fraction goes first, then the upper bits: 70000.5 becomes 70000 and then 4464, and 65535
    // becomes -1.
    return value != nullptr ? static_cast<int16_t>(static_cast<int32_t>(*value)) : int16_t{0};
}

bool ScriptCalls::logical(std::string_view name, std::vector<runtime::Value> parameters) const {
    const runtime::Value result = call(name, std::move(parameters));
    const bool* value = std::get_if<bool>(&result);
    return value != nullptr && *value;
}

}  // namespace pcscreen::demo
