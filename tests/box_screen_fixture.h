// Shared by the box and shadow tests: the screen tests' fixture with a fresh virtual PC per case,
// and ways to look at its screen and its access log.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/boxes/box_settings.h"
#include "core/boxes/shadow_settings.h"
#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/ports.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "screen_fixture.h"

namespace pcscreen::box_testing {

using Position = std::pair<int, int>;  // row, column

class ScreenTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        testing_support::ScreenTest::SetUp();
        start();
    }
    void TearDown() override {
        pc.reset();
        testing_support::ScreenTest::TearDown();
    }

    // A new machine and initial records; logging on when asked.
    void start(const vpc::Config& config = {}, bool logging = false) {
        pc.reset();
        resetStaticRecords();
        pc = std::make_unique<vpc::VirtualPC>(config);
        pc->setLogging(logging);
    }

    int columns() const { return pc->config().columns; }
    int rows() const { return pc->config().rows; }
    uint16_t pageOffset() const { return pc->wordAt(bios::dataSegment, bios::pageOffset); }
    uint16_t cellOffset(int row, int column) const {
        return static_cast<uint16_t>(pageOffset() + 2 * (row * columns() + column));
    }
    uint16_t cell(int row, int column) const {
        return pc->wordAt(pc->textSegment(), cellOffset(row, column));
    }
    void setCell(int row, int column, uint16_t value) {
        pc->setWord(pc->textSegment(), cellOffset(row, column), value);
    }

    // Every cell a letter of its own in attribute 07h, so that a kept character shows.
    void fillPattern() {
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(); ++column) {
                setCell(row, column, patternCell(row, column));
            }
        }
    }
    uint16_t patternCell(int row, int column) const {
        return static_cast<uint16_t>(0x0700 | ('A' + (row * columns() + column) % 26));
    }

    std::vector<uint16_t> screen() const {
        std::vector<uint16_t> cells;
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(); ++column) {
                cells.push_back(cell(row, column));
            }
        }
        return cells;
    }

    std::set<Position> changedSince(const std::vector<uint16_t>& before) const {
        std::set<Position> changed;
        const std::vector<uint16_t> now = screen();
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i] != before[i]) {
                changed.insert({static_cast<int>(i) / columns(), static_cast<int>(i) % columns()});
            }
        }
        return changed;
    }

    // Cells of one row as four hex digits each, attribute first, separated by spaces.
    std::string hexRow(int row, int first, int last) const {
        std::string text;
        char digits[8];
        for (int column = first; column <= last; ++column) {
            std::snprintf(digits, sizeof digits, "%04X", cell(row, column));
            if (column != first) {
                text += ' ';
            }
            text += digits;
        }
        return text;
    }

    // The characters of a block of cells, one string per row.
    std::vector<std::string> textBlock(int top, int left, int bottom, int right) const {
        std::vector<std::string> block;
        for (int row = top; row <= bottom; ++row) {
            std::string line;
            for (int column = left; column <= right; ++column) {
                line += static_cast<char>(cell(row, column) & 0xFF);
            }
            block.push_back(line);
        }
        return block;
    }

    // The cells that the video-memory stores of the log went to, in order; a byte store
    // (such as a shadow's attribute byte) counts for the cell that holds the byte.
    std::vector<Position> storedCells() const {
        std::vector<Position> cells;
        for (const vpc::AccessRecord& r : pc->log()) {
            if (r.kind == vpc::Access::writeWord || r.kind == vpc::Access::writeByte) {
                const int index = (r.offset - pageOffset()) / 2;
                cells.push_back({index / columns(), index % columns()});
            }
        }
        return cells;
    }

    // Every store of the log, and every read but those of the BIOS data area, lies in the cells
    // of the active page.
    void expectAccessesInsideScreen() const {
        const uint32_t first = pageOffset();
        const uint32_t end = first + 2u * rows() * columns();
        for (const vpc::AccessRecord& r : pc->log()) {
            const bool memory =
                r.kind == vpc::Access::readByte || r.kind == vpc::Access::readWord ||
                r.kind == vpc::Access::writeByte || r.kind == vpc::Access::writeWord;
            const bool biosRead =
                (r.kind == vpc::Access::readByte || r.kind == vpc::Access::readWord) &&
                r.segment == bios::dataSegment;
            if (!memory || biosRead) {
                continue;
            }
            const unsigned bytes =
                r.kind == vpc::Access::readWord || r.kind == vpc::Access::writeWord ? 2 : 1;
            EXPECT_EQ(r.segment, pc->textSegment());
            EXPECT_TRUE(r.offset >= first && r.offset + bytes <= end)
                << "access at offset " << r.offset << " outside the screen";
        }
        EXPECT_TRUE(pc->strayStores().empty());
    }

    // With snow checking each video-memory access comes right after a retrace seen with
    // interrupts off, which were disabled before the first status read and are enabled again
    // right after the access. Returns how many accesses there were.
    size_t expectRetraceBeforeEachAccess() const {
        const std::vector<vpc::AccessRecord>& log = pc->log();
        size_t accesses = 0;
        for (size_t i = 0; i < log.size(); ++i) {
            const vpc::Access kind = log[i].kind;
            if (kind != vpc::Access::readByte && kind != vpc::Access::writeWord) {
                continue;
            }
            ++accesses;
            EXPECT_FALSE(log[i].interruptsEnabled) << "access " << i;
            size_t reads = 0;
            size_t j = i;
            while (j > 0 && log[j - 1].kind == vpc::Access::portIn &&
                   log[j - 1].offset == ports::colourStatus) {
                --j;
                ++reads;
            }
            EXPECT_GE(reads, 2u) << "access " << i << " without a retrace wait";
            EXPECT_TRUE(j > 0 && log[j - 1].kind == vpc::Access::disableInterrupts)
                << "access " << i << " without interrupts disabled before the wait";
            EXPECT_TRUE(i + 1 < log.size() && log[i + 1].kind == vpc::Access::enableInterrupts)
                << "access " << i << " not followed by enabling interrupts";
        }
        EXPECT_TRUE(pc->interruptsEnabled());
        return accesses;
    }

    std::unique_ptr<vpc::VirtualPC> pc;
};

}  // namespace pcscreen::box_testing
