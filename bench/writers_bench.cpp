// The screen writers against baseline kernels of the same size: a plain loop of 16-bit stores
// into a buffer (std::fill_n for the fill). Counter per_cell: time per cell written.
#include <benchmark/benchmark.h>

#include <stdint.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/virtual_pc.h"
#include "video/fill_screen.h"
#include "video/text_writers.h"
#include "video/video_state.h"

namespace {

using namespace pcscreen;

// Runs A to Z over and over; the last character, i = 79, is 'A' + 79 % 26 = 'B'.
const std::string line80 = [] {
    std::string s;
    for (int i = 0; i < 80; ++i) {
        s += static_cast<char>('A' + i % 26);
    }
    return s;
}();

// The field case: an 80-cell field from the 11th character of a 50-character text, 40
// characters copied and 40 spaces.
constexpr int16_t fieldWidth = 80;
constexpr int16_t fieldSkip = 10;
// Built from line80 at start-up, so it must stay below it: objects of one source file are
// initialised in order of definition.
const std::string text50 = line80.substr(0, 50);

// cells is the count of one iteration. The flags multiply it by the iterations, divide by the time
// and invert the result: 80 cells over 1,000 iterations in 80 microseconds show as 1 ns.
void perCell(benchmark::State& state, double cells) {
    state.counters["per_cell"] = benchmark::Counter(
        cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

vpc::Config screen(uint16_t rows) {
    vpc::Config c;
    c.rows = rows;
    return c;
}

// A machine for timing: initialised, with no observer on the access path.
struct TimedMachine {
    // The member pc is built before this body runs, so the machine exists when initVideoState is
    // called. The global videoState is put back to its defaults first, so that nothing carries
    // over from an earlier benchmark.
    explicit TimedMachine(const vpc::Config& config) : pc(config) {
        videoState = VideoState{};
        initVideoState();
        pc.setObserved(false);
    }
    ~TimedMachine() { videoState = VideoState{}; }
    vpc::VirtualPC pc;
};

// The machine is set up before the loop, so its construction is not timed.
void BM_WriteText80(benchmark::State& state) {
    TimedMachine m(screen(25));
    for (auto _ : state) {
        writeText(3, 0, line80.c_str(), 0x1E);
        // Makes the compiler treat memory as read here, so the stores of one pass are not dropped
        // because the next pass repeats them.
        benchmark::ClobberMemory();
    }
    perCell(state, 80);
}
BENCHMARK(BM_WriteText80);

void BM_BaselineText80(benchmark::State& state) {
    std::vector<uint16_t> buffer(80);
    for (auto _ : state) {
        uint16_t* cell = buffer.data();
        for (const char* c = line80.c_str(); *c != 0; ++c) {
            *cell++ = static_cast<uint16_t>(0x1E00 | static_cast<uint8_t>(*c));
        }
        // Lets the buffer's address escape; otherwise the compiler could see that nobody reads the
        // cells and remove the loop.
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    perCell(state, 80);
}
BENCHMARK(BM_BaselineText80);

void BM_WriteFieldSkipPad(benchmark::State& state) {
    TimedMachine m(screen(25));
    for (auto _ : state) {
        writeField(3, 0, text50.c_str(), 0x1E, fieldWidth, fieldSkip, 1);
        benchmark::ClobberMemory();
    }
    perCell(state, fieldWidth);
}
BENCHMARK(BM_WriteFieldSkipPad);

void BM_BaselineFieldSkipPad(benchmark::State& state) {
    std::vector<uint16_t> buffer(fieldWidth);
    for (auto _ : state) {
        uint16_t* cell = buffer.data();
        uint16_t* const end = cell + fieldWidth;
        // Starts at the 11th character, so 40 of the 50 are copied; the test against end would cut
        // a longer text at the field's width.
        for (const char* c = text50.c_str() + fieldSkip; *c != 0 && cell != end; ++c) {
            *cell++ = static_cast<uint16_t>(0x1E00 | static_cast<uint8_t>(*c));
        }
        // Pads the remaining 80 - 40 = 40 cells with spaces in the same attribute, 0x1E.
        while (cell != end) {
            *cell++ = 0x1E20;
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    perCell(state, fieldWidth);
}
BENCHMARK(BM_BaselineFieldSkipPad);

void BM_FillScreen(benchmark::State& state) {
    // The row count comes from the registered argument, 25 or 50, giving 2,000 or 4,000 cells a
    // pass.
    const uint16_t rows = static_cast<uint16_t>(state.range(0));
    TimedMachine m(screen(rows));
    for (auto _ : state) {
        fillScreen(0x1E, nullptr);
        benchmark::ClobberMemory();
    }
    perCell(state, 80.0 * rows);
}
BENCHMARK(BM_FillScreen)->Arg(25)->Arg(50);

void BM_BaselineFill(benchmark::State& state) {
    const size_t cells = 80 * static_cast<size_t>(state.range(0));
    std::vector<uint16_t> buffer(cells);
    for (auto _ : state) {
        std::fill_n(buffer.data(), cells, uint16_t{0x1E20});
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    perCell(state, static_cast<double>(cells));
}
// Takes the same arguments as BM_FillScreen, so the results pair up by size.
BENCHMARK(BM_BaselineFill)->Arg(25)->Arg(50);

}  // namespace
