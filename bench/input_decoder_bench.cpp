// The terminal input decoder on bursts of 1, 8 and 64 MB that arrive in one read, as a paste
// does: typed characters, cursor keys plain and with Ctrl, mouse presses and releases, box
// characters, Alt-C and F1. A decoder linear in its input decodes each at the same bytes a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/terminal/input_decoder.h"

namespace pcscreen::bench {
namespace {

const std::string burstUnit =
    "ab\x1B[A\x1B[1;5A\x1B[<0;11;6M\x1B[<0;11;6m\xE2\x95\x94\x1B"
    "c\x1BOP";

void decodeBurst(benchmark::State& state) {
    const auto megabytes = static_cast<size_t>(state.range(0));
    std::string burst;
    burst.reserve((megabytes << 20) + burstUnit.size());
    while (burst.size() < megabytes << 20) {
        burst += burstUnit;
    }
    std::vector<terminal::InputEvent> events;
    for (auto _ : state) {
        terminal::InputDecoder decoder;
        events.clear();
        decoder.feed(burst, 0, events);
        benchmark::DoNotOptimize(events.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * burst.size()));
}
BENCHMARK(decodeBurst)
    ->Name("decoder/burst_MB")
    ->Arg(1)
    ->Arg(8)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pcscreen::bench
