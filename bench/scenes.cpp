#include "bench/scenes.h"

#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

// The C library's old rand(): x = x * 1103515245 + 12345, value bits 16-30.
class Random {
public:
    explicit Random(uint32_t seed) : x_(seed) {}
    unsigned next() {
        x_ = x_ * 1103515245u + 12345u;
        return (x_ >> 16) & 0x7FFFu;
    }

private:
    uint32_t x_;
};

uint16_t cellOf(uint8_t character, uint8_t attribute) {
    return static_cast<uint16_t>(attribute << 8 | character);
}

}  // namespace

// Each word's attribute: background 0-7, then a foreground 0-15 drawn again until it differs;
// the words run on across the rows. This order of draws gives ncursesw the 5,233 bytes first
// measured of scene (a).
std::vector<uint16_t> randomWords(size_t count, uint32_t seed) {
    std::vector<uint16_t> cells;
    Random random(seed);
    while (cells.size() < count) {
        const unsigned background = random.next() % 8;
        unsigned foreground = 0;
        do {
            foreground = random.next() % 16;
        } while (foreground == background);
        const unsigned length = 2 + random.next() % 8;
        const uint8_t attribute = static_cast<uint8_t>(background << 4 | foreground);
        for (unsigned i = 0; i < length; ++i) {
            cells.push_back(cellOf(static_cast<uint8_t>('a' + random.next() % 26), attribute));
        }
        cells.push_back(cellOf(' ', attribute));
    }
    cells.resize(count);
    return cells;
}

namespace {

void put(std::vector<uint16_t>& cells, int row, int column, uint16_t cell) {
    cells[row * sceneColumns + column] = cell;
}

void shade(std::vector<uint16_t>& cells, int row, int column, uint8_t attribute) {
    uint16_t& cell = cells[row * sceneColumns + column];
    cell = cellOf(static_cast<uint8_t>(cell), attribute);
}

}  // namespace

std::vector<Scene> presenterScenes() {
    std::vector<Scene> scenes;
    scenes.push_back({'a', randomWords(sceneRows * sceneColumns, 12345)});

    std::vector<uint16_t> cells = scenes.back().cells;
    const char text[] = "ABCDEFGHIJ";
    for (int i = 0; text[i] != 0; ++i) {
        put(cells, 12, 35 + i, cellOf(static_cast<uint8_t>(text[i]), 0x1F));
    }
    scenes.push_back({'b', cells});

    // Box rows 7-16, columns 20-59 in a single frame with a blank interior; its shadow below
    // and to the right, two columns wide, keeps the characters under it.
    const uint8_t* f = singleFrame;
    for (int row = box40Top; row <= box40Bottom; ++row) {
        for (int column = box40Left; column <= box40Right; ++column) {
            const bool top = row == box40Top;
            const bool bottom = row == box40Bottom;
            const bool left = column == box40Left;
            const bool right = column == box40Right;
            uint8_t c = ' ';
            if (top) {
                c = left ? f[0] : right ? f[2] : f[1];
            } else if (bottom) {
                c = left ? f[6] : right ? f[4] : f[5];
            } else if (left || right) {
                c = left ? f[7] : f[3];
            }
            put(cells, row, column, cellOf(c, 0x1F));
        }
    }
    for (int row = box40Top + 1; row <= box40Bottom + 1; ++row) {
        shade(cells, row, box40Right + 1, 0x08);
        shade(cells, row, box40Right + 2, 0x08);
    }
    for (int column = box40Left + 2; column <= box40Right; ++column) {
        shade(cells, box40Bottom + 1, column, 0x08);
    }
    scenes.push_back({'c', cells});

    scenes.push_back({'d', std::vector<uint16_t>(sceneRows * sceneColumns, cellOf(' ', 0x17))});
    return scenes;
}

}  // namespace pcscreen::bench
