// A script value: NIL, a number, a character string of any bytes, or a logical.
#pragma once

#include <string>
#include <variant>

namespace pcscreen::runtime {

struct Nil {
    bool operator==(const Nil&) const = default;
};

// Alternatives in this order: NIL, number, character string, logical.
using Value = std::variant<Nil, double, std::string, bool>;

// What the value is, for error messages: "NIL", "a number", "a string", "a logical".
const char* describeType(const Value& value);

// The value as `?` prints it: integers without decimals, other numbers in their shortest form
// that reads back to the same double, .T. / .F., NIL, a string as its bytes.
std::string formatValue(const Value& value);

}  // namespace pcscreen::runtime
