/*
 * Calls the library's script functions by name from C++. The name is looked up, the parameters
 * become runtime values, and the function's result is converted back to a public Value. The two
 * readers at the end fall back to 0 and false when a value has another type.
 */
#include "pcscreen/calls.h"

#include <stdexcept>

#include "host/runtime/call_parameters.h"
#include "host/runtime/integer_conversion.h"
#include "host/runtime/symbol_table.h"

namespace pcscreen {

namespace {

const runtime::SymbolTable& symbols() {
    // Built on the first lookup and shared by all later ones.
    static const runtime::SymbolTable table = runtime::SymbolTable::library();
    return table;
}

runtime::Value toRuntime(const Value& value) {
    // The case numbers follow the order of Value's alternatives; if that order changed, std::get
    // would throw std::bad_variant_access.
    switch (value.index()) {
    case 1:
        return std::get<double>(value);
    case 2:
        return std::get<std::string>(value);
    case 3:
        return std::get<bool>(value);
    default:
        return runtime::Nil{};
    }
}

Value fromRuntime(const runtime::Value& value) {
    if (const double* n = std::get_if<double>(&value)) {
        return *n;
    }
    if (const std::string* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    if (const bool* b = std::get_if<bool>(&value)) {
        return *b;
    }
    // A result that is not a number, string or logical comes back as Nil.
    return Nil{};
}

}  // namespace

bool hasFunction(std::string_view name) {
    return symbols().find(name) != nullptr;
}

Value call(std::string_view name, const std::vector<Value>& parameters) {
    const binding::ScriptFunction function = symbols().find(name);
    if (function == nullptr) {
        throw std::invalid_argument("pcscreen has no script function " + std::string(name));
    }
    std::vector<runtime::Value> values;
    values.reserve(parameters.size());
    for (const Value& p : parameters) {
        values.push_back(toRuntime(p));
    }
    return fromRuntime(runtime::callScriptFunction(function, std::move(values)));
}

int16_t asInteger(const Value& value) {
    const double* n = std::get_if<double>(&value);
    return n != nullptr ? runtime::toInt16(*n) : int16_t{0};
}

bool asLogical(const Value& value) {
    const bool* b = std::get_if<bool>(&value);
    return b != nullptr && *b;
}

}  // namespace pcscreen
