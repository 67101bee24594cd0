// The library's script functions called by name, with values, as an application of the run time
// calls them: CLS, PRINT, BOX, ATOATTR, STANDARD, MAKESHADOW, ISMOUSE, KEYPASS and the rest
// (`pcscreen run --help` and the README list them). A parameter is NIL, a number, a string or
// a logical; a number reaches an integer parameter truncated toward zero with its low 16 bits
// kept, as a 16-bit C run time converts it. Host only; the calls work on the current session.
#pragma once

#include <stdint.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pcscreen {

struct Nil {
    friend bool operator==(Nil, Nil) { return true; }
    friend bool operator!=(Nil, Nil) { return false; }
};

// A script value: NIL, a number, a character string of any bytes, or a logical.
using Value = std::variant<Nil, double, std::string, bool>;

// True when the library has a script function of this name (in any case).
bool hasFunction(std::string_view name);

// Calls the function with the parameters in order and gives its result (NIL when it sets
// none). Throws std::invalid_argument for a name that hasFunction does not know.
Value call(std::string_view name, const std::vector<Value>& parameters = {});

// A result as a 16-bit integer, as the parameter interface would take it; 0 when not a number.
int16_t asInteger(const Value& value);
// A result as a logical; false when not a logical.
bool asLogical(const Value& value);

}  // namespace pcscreen
