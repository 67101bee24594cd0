// The platform's runs of cells (text in one attribute, attribute bytes and columns of them,
// framed rows): without an observer the host stores them in blocks, with one it makes each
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

using platform::Access;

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

TEST(PlatformRuns, AttributeColumnsKeepTheCharactersOfBothColumns) {
    for (const uint16_t step : {160, 0x1000}) {
        for (const uint16_t offset : {0, 0x0780, 0xFFFE, 0xFFFD, 0x0001}) {
            for (const uint16_t count : {0, 1, 2, 9, 25}) {
                for (const bool rightFirst : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << std::hex << "step " << step << " offset " << offset << std::dec
                                 << " count " << count << " right first " << rightFirst);
                    expectSameEitherWay([&] {
                        platform::storeAttributeColumns(segment, offset, step, count, rightFirst,
                                                        0x08);
                    });
                }
            }
        }
    }
    VirtualPC pc;
    pc.setWord(segment, 0x00A0, 0x1741);
    pc.setWord(segment, 0x00A2, 0x1742);
    pc.setWord(segment, 0x0140, 0x1743);
    platform::storeAttributeColumns(segment, 0x00A0, 160, 1, false, 0x08);
    EXPECT_EQ(pc.wordAt(segment, 0x00A0), 0x0841);
    EXPECT_EQ(pc.wordAt(segment, 0x00A2), 0x0842);
    EXPECT_EQ(pc.wordAt(segment, 0x0140), 0x1743) << "the row below stays as it was";
}

// A box of parts: top (1 row of 0101h 0202h... 0303h), between (middle rows of 0404h...), bottom.
platform::FramedRows boxOf(uint16_t count, uint16_t top, uint16_t between, uint16_t bottom) {
    return {{{0x0101, 0x0202, 0x0303, top},
             {0x0404, 0x0505, 0x0606, between},
             {0x0707, 0x0808, 0x0909, bottom}},
            count,
            160};
}

TEST(PlatformRuns, FramedRowsStoreEachRowBetweenItsEnds) {
    for (const uint16_t offset :
         {uint16_t{0}, uint16_t{0x0462}, uint16_t{0xFF00}, uint16_t{0x0003}}) {
        for (const uint16_t between : {uint16_t{0}, uint16_t{1}, uint16_t{3}}) {
            // Rows of under 16 bytes, of up to 80 cells, and wider.
            for (const uint16_t count : {0, 1, 6, 38, 78, 79, 100, 130}) {
                for (const uint16_t ends : {uint16_t{0}, uint16_t{1}}) {
                    SCOPED_TRACE(testing::Message()
                                 << std::hex << offset << std::dec << " between " << between
                                 << " count " << count << " ends " << ends);
                    const platform::FramedRows framed = boxOf(count, ends, between, 1 - ends);
                    expectSameEitherWay(
                        [&] { platform::storeFramedRows(segment, offset, framed); });
                }
            }
        }
    }
    VirtualPC pc;
    platform::storeFramedRows(segment, 0, boxOf(2, 1, 2, 1));
    const std::vector<std::pair<uint16_t, std::vector<uint16_t>>> rows = {
        {0, {0x0101, 0x0202, 0x0202, 0x0303}},
        {160, {0x0404, 0x0505, 0x0505, 0x0606}},
        {320, {0x0404, 0x0505, 0x0505, 0x0606}},
        {480, {0x0707, 0x0808, 0x0808, 0x0909}},
    };
    for (const auto& [row, cells] : rows) {
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(pc.wordAt(segment, static_cast<uint16_t>(row + 2 * i)), cells[i])
                << row << " " << i;
        }
    }
    EXPECT_EQ(pc.wordAt(segment, 640), 0x0720) << "the row below the box stays blank";
}

// The observer sees the stores that the per-cell loops made: one a cell, in order.
TEST(PlatformRuns, AnObserverSeesEveryStoreInOrder) {
    VirtualPC pc;
    pc.setLogging(true);
    const auto text = zeroTerminated(3);
    EXPECT_EQ(platform::storeText(segment, 0x10, text.get(), 10, 0x1F), 3);
    platform::storeAttributes(segment, 0x24, 0xFFFE, 3, 0x08);
    platform::storeFramedRows(segment, 0x40, boxOf(1, 1, 0, 1));
    platform::storeAttributeColumns(segment, 0x100, 160, 2, true, 0x08);
    platform::storeAttributeColumns(segment, 0x300, 160, 2, false, 0x08);
    const std::vector<std::pair<Access, uint16_t>> expected = {
        {Access::writeWord, 0x10},  {Access::writeWord, 0x12},  {Access::writeWord, 0x14},
        {Access::writeByte, 0x25},  {Access::writeByte, 0x23},  {Access::writeByte, 0x21},
        {Access::writeWord, 0x40},  {Access::writeWord, 0x42},  {Access::writeWord, 0x44},
        {Access::writeWord, 0xE0},  {Access::writeWord, 0xE2},  {Access::writeWord, 0xE4},
        {Access::writeByte, 0x103}, {Access::writeByte, 0x1A3}, {Access::writeByte, 0x101},
        {Access::writeByte, 0x1A1}, {Access::writeByte, 0x301}, {Access::writeByte, 0x3A1},
        {Access::writeByte, 0x303}, {Access::writeByte, 0x3A3},
    };
    std::vector<std::pair<Access, uint16_t>> seen;
    for (const AccessRecord& r : pc.log()) {
        seen.emplace_back(r.kind, r.offset);
    }
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace pcscreen::vpc
