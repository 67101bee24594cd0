// The version line that `pcscreen --version` and each command's --version print.
#pragma once

#include <iostream>

namespace pcscreen::cli {

inline void printVersion() {
    std::cout << "pcscreen " << PCSCREEN_VERSION << '\n';
}

}  // namespace pcscreen::cli
