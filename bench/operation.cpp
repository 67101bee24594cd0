#include "bench/operation.h"

#include <benchmark/benchmark.h>

namespace pcscreen::bench {

namespace {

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

}  // namespace

int registerOperation(const Operation& operation) {
    registry().push_back(operation);
    benchmark::RegisterBenchmark(operation.name, timeOperation, operation);
    return static_cast<int>(registry().size());
}

const std::vector<Operation>& operations() {
    return registry();
}

}  // namespace pcscreen::bench
