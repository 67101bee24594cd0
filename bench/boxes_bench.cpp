// Boxes and shadows against a baseline that stores the same cells with plain loops into a
// buffer. The library runs on the virtual PC as tests see it (observed:1, every access seen by
// the machine) and off its access path (observed:0: plain memory accesses, as in real mode).
#include <benchmark/benchmark.h>

#include <stdint.h>

#include <vector>

#include "boxes/box.h"
#include "boxes/box_settings.h"
#include "boxes/shadow_settings.h"
#include "platform/host/virtual_pc.h"
#include "video/video_state.h"

namespace {

using namespace pcscreen;

constexpr int screenColumns = 80;
constexpr int screenRows = 25;

// A fresh machine and records; with observed false the machine is off the access path.
class Machine {
public:
    explicit Machine(bool observed) {
        videoState = VideoState{};
        shadowSettings = ShadowSettings{};
        boxSettings = BoxSettings{};
        ensureVideoState();
        pc_.setObserved(observed);
    }

private:
    vpc::VirtualPC pc_;
};

void perCell(benchmark::State& state, int cells) {
    state.counters["per_cell"] = benchmark::Counter(
        cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The cells of a framed, filled box, row by row, into a screen-sized buffer.
void baselineBox(uint16_t* screen, int top, int left, int bottom, int right, uint8_t attribute) {
    const uint16_t a = static_cast<uint16_t>(attribute << 8);
    const uint8_t* f = boxSettings.frameString;
    for (int row = top; row <= bottom; ++row) {
        uint16_t* cell = screen + row * screenColumns + left;
        const uint8_t first = row == top ? f[0] : row == bottom ? f[6] : f[7];
        const uint8_t middle = row == top ? f[1] : row == bottom ? f[5] : ' ';
        const uint8_t last = row == top ? f[2] : row == bottom ? f[4] : f[3];
        *cell++ = a | first;
        for (int column = left + 1; column < right; ++column) {
            *cell++ = a | middle;
        }
        *cell = a | last;
    }
}

// The default shadow (below and to the left, characters kept) of a rectangle.
void baselineShadow(uint16_t* screen, int top, int left, int bottom, int right) {
    for (int row = top + 1; row <= bottom + 1; ++row) {
        uint16_t& cell = screen[row * screenColumns + left - 1];
        cell = static_cast<uint16_t>(0x0800 | (cell & 0xFF));
    }
    for (int column = left; column < right; ++column) {
        uint16_t& cell = screen[(bottom + 1) * screenColumns + column];
        cell = static_cast<uint16_t>(0x0800 | (cell & 0xFF));
    }
}

constexpr int fullScreenCells = screenColumns * screenRows;
// 40 x 10 box at rows 5-14, columns 10-49; shadow column 9 rows 6-15, row 15 columns 10-48.
constexpr int shadowedBoxCells = 40 * 10 + 10 + 39;

void BM_FullScreenBox(benchmark::State& state) {
    Machine machine(state.range(0) != 0);
    shadowSettings.shadowEnabled = 0;
    for (auto _ : state) {
        drawBox(0, 0, 24, 79, nullptr, 0x1E);
        benchmark::ClobberMemory();
    }
    perCell(state, fullScreenCells);
}

void BM_FullScreenBoxBaseline(benchmark::State& state) {
    std::vector<uint16_t> screen(fullScreenCells, 0x0720);
    for (auto _ : state) {
        baselineBox(screen.data(), 0, 0, 24, 79, 0x1E);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    perCell(state, fullScreenCells);
}

void BM_ShadowedBox(benchmark::State& state) {
    Machine machine(state.range(0) != 0);
    for (auto _ : state) {
        drawBox(5, 10, 14, 49, nullptr, 0x1E);
        benchmark::ClobberMemory();
    }
    perCell(state, shadowedBoxCells);
}

void BM_ShadowedBoxBaseline(benchmark::State& state) {
    std::vector<uint16_t> screen(fullScreenCells, 0x0720);
    for (auto _ : state) {
        baselineBox(screen.data(), 5, 10, 14, 49, 0x1E);
        baselineShadow(screen.data(), 5, 10, 14, 49);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    perCell(state, shadowedBoxCells);
}

}  // namespace

BENCHMARK(BM_FullScreenBoxBaseline);
BENCHMARK(BM_FullScreenBox)->ArgName("observed")->Arg(0)->Arg(1);
BENCHMARK(BM_ShadowedBoxBaseline);
BENCHMARK(BM_ShadowedBox)->ArgName("observed")->Arg(0)->Arg(1);
