// The platform's runs of cells (text in one attribute, attribute bytes, rows of a rectangle):
// without an observer the host stores them in blocks, with one it makes each
// store on its own, in order.
// Both must leave the same memory, wrapping inside the segment as single stores do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::vpc {
namespace {

using vpc::Access;

constexpr uint16_t segment = 0xB800;

// The whole segment after running the stores on a fresh machine, observed or not.
std::vector<uint16_t> segmentAfter(bool observed, const std::function<void()>& stores) {
    VirtualPC pc;
    for (uint32_t offset = 0; offset < 0x10000; offset += 2) {
        pc.setWord(segment, static_cast<uint16_t>(offset), static_cast<uint16_t>(offset * 7));
    }
    pc.setObserved(observed);
    stores();
    std::vector<uint16_t> words(0x8000);
    pc.readWords(segment, 0, words.data(), words.size());
    return words;
}

void expectSameEitherWay(const std::function<void()>& stores) {
    EXPECT_EQ(segmentAfter(true, stores), segmentAfter(false, stores));
}

// A heap copy of exactly its length + 1, so that a sanitizer build sees a read past the zero.
// Out of line, as the library's writers see their texts: a size known at the call would have
// the compiler warn of bounds that the search for the zero never reaches.
[[gnu::noinline]] std::unique_ptr<uint8_t[]> zeroTerminated(size_t length) {
    auto text = std::make_unique<uint8_t[]>(length + 1);
    for (size_t i = 0; i < length; ++i) {
        text[i] = static_cast<uint8_t>('A' + i % 26);
    }
    return text;
}

TEST(PlatformRuns, TextStoresUpToTheZeroOrTheCountFromAnyOffset) {
    for (const uint16_t offset :
         {uint16_t{0}, uint16_t{0x0641}, uint16_t{0xFFE0}, uint16_t{0xFFF1}}) {
        for (const size_t length : {0u, 1u, 15u, 16u, 17u, 33u, 80u}) {
            for (const uint16_t count :
                 {uint16_t{0}, uint16_t{5}, uint16_t{16}, uint16_t{40}, uint16_t{200}}) {
                SCOPED_TRACE(testing::Message() << std::hex << offset << std::dec << " length "
                                                << length << " count " << count);
                const auto text = zeroTerminated(length);
                const uint16_t expected = static_cast<uint16_t>(length < count ? length : count);
                uint16_t stored = 0;
                expectSameEitherWay([&] {
                    stored = platform::storeText(segment, offset, text.get(), count, 0x1E);
                    EXPECT_EQ(stored, expected);
                });
                VirtualPC pc;
                platform::storeText(segment, offset, text.get(), count, 0x1E);
                for (uint16_t i = 0; i < expected; ++i) {
                    EXPECT_EQ(pc.wordAt(segment, static_cast<uint16_t>(offset + 2 * i)),
                              platform::makeWord(0x1E, text[i]));
                }
            }
        }
    }
}

TEST(PlatformRuns, AttributesKeepTheCharactersInEitherDirectionAndDownColumns) {
    for (const uint16_t step : {uint16_t{2}, uint16_t{0xFFFE}, uint16_t{160}}) {
        for (const uint16_t offset :
             {uint16_t{0}, uint16_t{0x0780}, uint16_t{0xFFF0}, uint16_t{0x0001}}) {
            for (const uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{7}, uint16_t{8},
                                         uint16_t{9}, uint16_t{38}, uint16_t{80}}) {
                SCOPED_TRACE(testing::Message() << std::hex << "step " << step << " offset "
                                                << offset << std::dec << " count " << count);
                expectSameEitherWay(
                    [&] { platform::storeAttributes(segment, offset, step, count, 0x08); });
            }
        }
    }
    VirtualPC pc;
    pc.setWord(segment, 0x00A0, 0x1741);
    platform::storeAttributes(segment, 0x00A0, 2, 1, 0x08);
    EXPECT_EQ(pc.wordAt(segment, 0x00A0), 0x0841);
}

// Rows of 0101h, then count cells of 0202h, then 0303h.
platform::CellRows rowsOf(uint16_t count, uint16_t rows) {
    return {0x0101, 0x0202, 0x0303, count, rows, 160};
}

TEST(PlatformRuns, RowsStoreEachRowBetweenItsEnds) {
    for (const uint16_t offset :
         {uint16_t{0}, uint16_t{0x0462}, uint16_t{0xFF00}, uint16_t{0x0003}}) {
        for (const uint16_t rows : {uint16_t{0}, uint16_t{1}, uint16_t{3}}) {
            // Rows of under 16 bytes, of up to 80 cells, and wider.
            for (const uint16_t count : {0, 1, 6, 38, 78, 79, 100, 130}) {
                SCOPED_TRACE(testing::Message() << std::hex << offset << std::dec << " rows "
                                                << rows << " count " << count);
                expectSameEitherWay(
                    [&] { platform::storeRows(segment, offset, rowsOf(count, rows)); });
            }
        }
    }
    VirtualPC pc;
    platform::storeRows(segment, 160, rowsOf(2, 2));
    for (const uint16_t row : {160, 320}) {
        const std::vector<uint16_t> cells = {0x0101, 0x0202, 0x0202, 0x0303};
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(pc.wordAt(segment, static_cast<uint16_t>(row + 2 * i)), cells[i])
                << row << " " << i;
        }
    }
    EXPECT_EQ(pc.wordAt(segment, 0), 0x0720) << "the row above stays blank";
    EXPECT_EQ(pc.wordAt(segment, 480), 0x0720) << "the row below stays blank";
    EXPECT_EQ(pc.wordAt(segment, 168), 0x0720) << "the cell right of the row stays blank";
}

// The observer sees the stores that the per-cell loops made: one a cell, in order.
TEST(PlatformRuns, AnObserverSeesEveryStoreInOrder) {
    VirtualPC pc;
    pc.setLogging(true);
    const auto text = zeroTerminated(3);
    EXPECT_EQ(platform::storeText(segment, 0x10, text.get(), 10, 0x1F), 3);
    platform::storeAttributes(segment, 0x24, 0xFFFE, 3, 0x08);
    platform::storeRows(segment, 0x40, {0x0101, 0x0202, 0x0303, 1, 2, 160});
    const std::vector<std::pair<Access, uint16_t>> expected = {
        {Access::writeWord, 0x10}, {Access::writeWord, 0x12}, {Access::writeWord, 0x14},
        {Access::writeByte, 0x25}, {Access::writeByte, 0x23}, {Access::writeByte, 0x21},
        {Access::writeWord, 0x40}, {Access::writeWord, 0x42}, {Access::writeWord, 0x44},
        {Access::writeWord, 0xE0}, {Access::writeWord, 0xE2}, {Access::writeWord, 0xE4},
    };
    std::vector<std::pair<Access, uint16_t>> seen;
    for (const AccessRecord& r : pc.log()) {
        seen.emplace_back(r.kind, r.offset);
    }
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace pcscreen::vpc
