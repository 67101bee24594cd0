// What a fuzzer pays per input for its machine: a fresh virtual PC (the memory cleared whole)
// beside a reset of one kept machine (only the blocks that the last input wrote brought back).
// Each input clears an 80x25 screen and writes a row of cells through the observed primitives,
// as a script's CLS and PRINT would; "machine/fresh" and "machine/reset" alone time the
// machine without the input.
#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::bench {
namespace {

void input() {
    platform::storeWords(0xB800, 0, 0x1F20, 2000);
    for (uint16_t column = 0; column < 80; ++column) {
        platform::pokeWord(0xB800, static_cast<uint16_t>(160 * 12 + 2 * column), 0x1F41);
    }
}

void freshMachine(benchmark::State& state) {
    for (auto _ : state) {
        vpc::VirtualPC pc;
        benchmark::DoNotOptimize(&pc);
    }
}
BENCHMARK(freshMachine)->Name("machine/fresh");

void resetMachine(benchmark::State& state) {
    vpc::VirtualPC pc;
    for (auto _ : state) {
        pc.reset();
        benchmark::DoNotOptimize(&pc);
    }
}
BENCHMARK(resetMachine)->Name("machine/reset");

void freshMachineAndInput(benchmark::State& state) {
    for (auto _ : state) {
        vpc::VirtualPC pc;
        input();
    }
}
BENCHMARK(freshMachineAndInput)->Name("machine/fresh_and_input");

void resetMachineAndInput(benchmark::State& state) {
    vpc::VirtualPC pc;
    for (auto _ : state) {
        pc.reset();
        input();
    }
}
BENCHMARK(resetMachineAndInput)->Name("machine/reset_and_input");

}  // namespace
}  // namespace pcscreen::bench
