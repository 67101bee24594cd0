// The four screens of the presenter comparison, 80x25, each drawn on top of the one before:
// (a) a first full paint of random words, (b) a line of text, (c) a box with its shadow,
// (d) the screen cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pcscreen::bench {

constexpr int sceneRows = 25;
constexpr int sceneColumns = 80;

struct Scene {
    char name;                    // 'a' to 'd'
    std::vector<uint16_t> cells;  // row by row: low byte the character, high byte the attribute
};

std::vector<Scene> presenterScenes();

// cells of words of 2-9 lower-case letters, each in its own attribute, one space after each,
// drawn from the C library's old rand() started at seed: scene (a) is 80x25 of them from 12345.
std::vector<uint16_t> randomWords(size_t cells, uint32_t seed);

}  // namespace pcscreen::bench
