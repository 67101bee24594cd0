/*
 * Keeps one list of registered operations and uses it in two ways: Google Benchmark times them,
 * and a check runs those that keep a screen and compares the cells. Registering stores a copy in
 * the list and hands another to the library. The check pairs operations by the job part of their
 * names.
 */
#include "bench/operation.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace pcscreen::bench {

namespace {

// A local static is built at the first call, so source files can register from their static
// initialisers in whatever order these run.
std::vector<Operation>& registry() {
    static std::vector<Operation> list;
    return list;
}

void timeOperation(benchmark::State& state, Operation operation) {
    if (operation.setup != nullptr) {
        operation.setup();
    }
    for (auto _ : state) {
        operation.run();
        benchmark::ClobberMemory();
    }
    if (operation.teardown != nullptr) {
        operation.teardown();
    }
    // Seconds per cell; bench/run shows it in ns.
    state.counters["per_cell"] =
        benchmark::Counter(operation.cells, benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * operation.cells);
}

// op.screen must not be null. The screen is read before teardown, which may undo what the run
// left.
Cells screenAfter(const Operation& op) {
    if (op.setup != nullptr) {
        op.setup();
    }
    op.run();
    Cells cells = op.screen();
    if (op.teardown != nullptr) {
        op.teardown();
    }
    return cells;
}

}  // namespace

int registerOperation(const Operation& operation) {
    registry().push_back(operation);
    benchmark::RegisterBenchmark(operation.name, timeOperation, operation);
    return static_cast<int>(registry().size());
}

const std::vector<Operation>& operations() {
    return registry();
}

// "ncurses/text_80~mvwaddnstr" has its slash at 7 and its tilde at 15, so 7 characters from 8 give
// "text_80". Without a tilde the count is huge and substr stops at the end of the name.
std::string jobOf(const std::string& name) {
    const size_t slash = name.find('/');
    const size_t from = slash == std::string::npos ? 0 : slash + 1;
    return name.substr(from, name.find('~', from) - from);
}

int verifyOperations() {
    std::map<std::string, Cells> wanted;
    // The public API's screens are gathered in a pass of their own, since an operation may be
    // registered before the one it is compared with.
    for (const Operation& op : registry()) {
        if (op.screen != nullptr && std::string(op.name).rfind("api/", 0) == 0) {
            wanted[jobOf(op.name)] = screenAfter(op);
        }
    }
    int failed = 0;
    for (const Operation& op : registry()) {
        const auto want = wanted.find(jobOf(op.name));
        if (op.screen == nullptr || want == wanted.end()) {
            continue;
        }
        const Cells got = screenAfter(op);
        size_t first = 0;
        while (first < got.size() && first < want->second.size() &&
               got[first] == want->second[first]) {
            ++first;
        }
        // The sizes are compared too: 2000 cells that match the start of 4000 would otherwise
        // pass.
        if (got.size() != want->second.size() || first != got.size()) {
            std::printf("%s: cell %zu is %04X, the public API's %04X\n", op.name, first,
                        first < got.size() ? got[first] : 0,
                        first < want->second.size() ? want->second[first] : 0);
            failed = 1;
        } else {
            std::printf("%s: %zu cells as the public API's\n", op.name, got.size());
        }
    }
    return failed;
}

}  // namespace pcscreen::bench
