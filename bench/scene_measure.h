// What the presenter benchmarks measure of each frame: its instructions, counted between
// startCounting and stopCounting and dumped under its name for callgrind (started with
// --collect-atstart=no), and the bytes it added to its output file.
#pragma once

#include <sys/stat.h>
#include <valgrind/callgrind.h>

#include <cstdio>

namespace pcscreen::bench {

inline long fileSize(FILE* file) {
    std::fflush(file);
    struct stat st {};
    return fstat(fileno(file), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

inline void startCounting() {
    CALLGRIND_TOGGLE_COLLECT;
}

inline void stopCounting(const char* name) {
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

}  // namespace pcscreen::bench
