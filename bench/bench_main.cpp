// The benchmark binary's entry. Without options of its own it is Google Benchmark's main.
//
// --instructions=N [--only=REGEX] instead runs every operation (or those whose name matches)
// N times, for callgrind started with --collect-atstart=no: collection is switched on around the
// N calls only and the counts dumped under the operation's name, so that each dump holds the
// instructions of N calls and nothing else. One line per operation on standard output:
// name, cells per call, calls.
//
// --verify runs each operation once and checks that every side stored the cells the public API
// stored for the same job.
//
// --scenes compares the presenter with ncursesw on four scenes (presenter_scenes.h).
//
// --sizes=N compares the presenter with ncursesw and termbox at three screen sizes on a pty,
// N frames of each change (presenter_sizes.h).
//
// --latency=N --side=NAME [--idle=SECONDS] -- COMMAND... runs COMMAND on a pty and measures its
// idle CPU time and N keys' latency (key_latency.h).
#include <valgrind/callgrind.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "bench/key_latency.h"
#include "bench/operation.h"
#include "bench/presenter_scenes.h"
#include "bench/presenter_sizes.h"

namespace {

using pcscreen::bench::Operation;

int countInstructions(long calls, const std::string& only) {
    const std::regex filter(only.empty() ? std::string(".") : only);
    for (const Operation& op : pcscreen::bench::operations()) {
        if (!std::regex_search(op.name, filter)) {
            continue;
        }
        if (op.setup != nullptr) {
            op.setup();
        }
        op.run();  // warm: first-call work (such as detecting the screen) is not counted
        CALLGRIND_TOGGLE_COLLECT;
        for (long i = 0; i < calls; ++i) {
            op.run();
        }
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(op.name);
        if (op.teardown != nullptr) {
            op.teardown();
        }
        std::printf("%s\t%u\t%ld\n", op.name, op.cells, calls);
    }
    return 0;
}

const char* optionValue(const char* arg, const char* name) {
    const size_t n = std::strlen(name);
    return std::strncmp(arg, name, n) == 0 ? arg + n : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    long calls = 0;
    std::string only;
    long keys = 0;
    long idleSeconds = 5;
    const char* side = "";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && keys > 0) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "pcscreen_bench: --latency needs a command after --\n");
                return 2;
            }
            return pcscreen::bench::runKeyLatency(side, static_cast<int>(keys),
                                                  static_cast<int>(idleSeconds), argv + i + 1);
        }
        if (const char* v = optionValue(argv[i], "--latency=")) {
            keys = std::strtol(v, nullptr, 10);
            if (keys < 1) {
                std::fprintf(stderr, "pcscreen_bench: --latency needs a count of 1 or more\n");
                return 2;
            }
            continue;
        }
        if (const char* v = optionValue(argv[i], "--side=")) {
            side = v;
            continue;
        }
        if (const char* v = optionValue(argv[i], "--idle=")) {
            idleSeconds = std::strtol(v, nullptr, 10);
            if (idleSeconds < 1) {
                std::fprintf(stderr, "pcscreen_bench: --idle needs 1 second or more\n");
                return 2;
            }
            continue;
        }
        if (const char* v = optionValue(argv[i], "--instructions=")) {
            calls = std::strtol(v, nullptr, 10);
            if (calls < 1) {
                std::fprintf(stderr, "pcscreen_bench: --instructions needs a count of 1 or more\n");
                return 2;
            }
        } else if (const char* v = optionValue(argv[i], "--only=")) {
            only = v;
        } else if (std::strcmp(argv[i], "--verify") == 0) {
            return pcscreen::bench::verifyOperations();
        } else if (const char* v = optionValue(argv[i], "--sizes=")) {
            const long frames = std::strtol(v, nullptr, 10);
            if (frames < 1) {
                std::fprintf(stderr, "pcscreen_bench: --sizes needs a count of 1 or more\n");
                return 2;
            }
            return pcscreen::bench::runPresenterSizes(static_cast<int>(frames));
        } else if (std::strcmp(argv[i], "--scenes") == 0) {
            return pcscreen::bench::runPresenterScenes();
        }
    }
    if (calls > 0) {
        return countInstructions(calls, only);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
