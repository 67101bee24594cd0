// A property that every fuzz input must keep. A broken one is a finding: say which and abort,
// so that libFuzzer saves the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace pcscreen::fuzz {

inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "fuzz property broken: %s\n", property);
        std::abort();
    }
}

}  // namespace pcscreen::fuzz
