// Where text stands in a row of UTF-8 as a terminal shows it, one column a character.
#pragma once

#include <string>

namespace pcscreen::testing {

// The column of text's first character in row, or -1 when it is not there.
inline int columnOf(const std::string& row, const std::string& text) {
    const size_t at = row.find(text);
    if (at == std::string::npos) {
        return -1;
    }
    int column = 0;
    for (size_t i = 0; i < at; ++i) {
        column += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
    }
    return column;
}

}  // namespace pcscreen::testing
