// What the presenter scenes measure of each frame: its instructions, dumped under its name for
// callgrind (started with --collect-atstart=no), and the bytes it added to its output file.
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

inline void measure(const char* name, void (*frame)(void*), void* context) {
    startCounting();
    frame(context);
    stopCounting(name);
}

}  // namespace pcscreen::bench
