// What the screen tests share: the library's records at their initial values around each test,
// and the cells of the active page read straight from the virtual PC's memory, independently of
// the library's own geometry.
#pragma once

#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "core/binding/static_records.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::testing_support {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { resetStaticRecords(); }
    void TearDown() override { resetStaticRecords(); }
};

// A machine with this adapter and a screen of columns by rows shown on page.
inline vpc::Config machine(vpc::Adapter adapter, uint16_t columns, uint16_t rows, uint8_t page) {
    vpc::Config c;
    c.adapter = adapter;
    c.columns = columns;
    c.rows = rows;
    c.page = page;
    return c;
}

// Canary cell stored over all text video memory before a test writes.
constexpr uint16_t canary = 0xEEEE;
constexpr uint32_t textWindowBytes = bios::textWindowBytes;

inline void fillWithCanary(vpc::VirtualPC& pc) {
    for (uint32_t offset = 0; offset < textWindowBytes; offset += 2) {
        pc.setWord(pc.textSegment(), static_cast<uint16_t>(offset), canary);
    }
}

inline uint16_t pageStart(const vpc::VirtualPC& pc) {
    return pc.wordAt(bios::dataSegment, bios::pageOffset);
}

// Cell at (row, column) of the active page, a column past the edge running on into the next
// row and a negative one into the row above.
inline uint16_t cellAt(const vpc::VirtualPC& pc, int row, int column) {
    const int offset = pageStart(pc) + 2 * (row * pc.config().columns + column);
    return pc.wordAt(pc.textSegment(), static_cast<uint16_t>(offset));
}

// Characters of count cells from (row, column); '.' for a cell still holding the canary.
inline std::string charsAt(const vpc::VirtualPC& pc, int row, int column, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        const uint16_t cell = cellAt(pc, row, column + i);
        s += cell == canary ? '.' : static_cast<char>(cell & 0xFF);
    }
    return s;
}

// Every word of the 32 KiB text window, for comparing whole screens.
inline std::vector<uint16_t> textWindow(const vpc::VirtualPC& pc) {
    std::vector<uint16_t> words;
    for (uint32_t offset = 0; offset < textWindowBytes; offset += 2) {
        words.push_back(pc.wordAt(pc.textSegment(), static_cast<uint16_t>(offset)));
    }
    return words;
}

}  // namespace pcscreen::testing_support
