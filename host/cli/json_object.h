// A small writer of the JSON that --dump state prints: objects of named integer fields and
// arrays of integers, two spaces of indent a level, one field a line. Names are field names of
// the code and are written as given, with nothing to escape.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pcscreen::cli {

class JsonObject {
public:
    // Opens an object at this depth of nesting; the caller writes the name before it.
    JsonObject(std::string& out, int depth);

    // An integer field: signed types signed, a char as the unsigned byte it holds, an enum as
    // its number, a bool as true or false.
    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void add(std::string_view name, T value) {
        key(name);
        out_ += number(value);
    }

    // A fixed array of integers, such as a byte buffer or a table of offsets.
    template <typename T, size_t N>
    requires std::is_integral_v<T>
    void add(std::string_view name, const T (&values)[N]) { addArray(name, values, N); }

    template <typename T>
    requires std::is_integral_v<T>
    void add(std::string_view name, const std::vector<T>& values) {
        addArray(name, values.data(), values.size());
    }

    // A nested object; close it before the next field of this one.
    JsonObject object(std::string_view name);

    void close();

private:
    template <typename T>
    static std::string number(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            return number(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, char>) {
            return std::to_string(static_cast<unsigned char>(value));
        } else if constexpr (std::is_signed_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else {
            return std::to_string(static_cast<unsigned long long>(value));
        }
    }

    template <typename T>
    void addArray(std::string_view name, const T* values, size_t count) {
        key(name);
        out_ += '[';
        for (size_t i = 0; i < count; ++i) {
            if (i != 0) {
                out_ += ", ";
            }
            out_ += number(values[i]);
        }
        out_ += ']';
    }

    void key(std::string_view name);

    std::string& out_;
    int depth_;
    bool empty_ = true;
};

}  // namespace pcscreen::cli
