#include "host/runtime/value.h"

#include <charconv>
#include <cmath>

namespace pcscreen::runtime {

namespace {

std::string formatNumber(double number) {
    if (number == 0) {
        return "0";  // -0 too: scripts have no use for a signed zero
    }
    char text[400];  // the longest fixed form of an integral double has 309 digits and a sign
    const bool integral = std::isfinite(number) && number == std::trunc(number);
    const auto result =
        integral ? std::to_chars(text, text + sizeof text, number, std::chars_format::fixed)
                 : std::to_chars(text, text + sizeof text, number);
    return std::string(text, result.ptr);
}

}  // namespace

const char* describeType(const Value& value) {
    switch (value.index()) {
    case 1:
        return "a number";
    case 2:
        return "a string";
    case 3:
        return "a logical";
    default:
        return "NIL";
    }
}

std::string formatValue(const Value& value) {
    if (const double* number = std::get_if<double>(&value)) {
        return formatNumber(*number);
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const bool* logical = std::get_if<bool>(&value)) {
        return *logical ? ".T." : ".F.";
    }
    return "NIL";
}

}  // namespace pcscreen::runtime
