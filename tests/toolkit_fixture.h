// What the toolkit's tests share: a fresh virtual PC per test with the library's records at their
// initial values, and the screen as text or hex, a few rows at a time.
#pragma once

#include <gtest/gtest.h>
#include <pcscreen/layers.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/binding/static_records.h"
#include "host/api/screen_dumps.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::testing_support {

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override { start({}); }
    void TearDown() override {
        resetLayers();
        resetStaticRecords();
    }

    // A machine of the configuration, in place of the default 80x25 one.
    void start(const vpc::Config& config) {
        pc_.reset();
        resetLayers();
        resetStaticRecords();
        pc_ = std::make_unique<vpc::VirtualPC>(config);
    }
    vpc::VirtualPC& pc() { return *pc_; }

    // count rows of the screen from first, as the text dump shows them.
    std::vector<std::string> textRows(int first, int count) const {
        return rowsOf(api::textDump(*pc_), first, count);
    }
    // The same without the spaces at the end of each row.
    std::vector<std::string> trimmedRows(int first, int count) const {
        std::vector<std::string> rows = textRows(first, count);
        for (std::string& row : rows) {
            row.erase(row.find_last_not_of(' ') + 1);
        }
        return rows;
    }
    std::vector<std::string> hexRows(int first, int count) const {
        return rowsOf(api::hexDump(*pc_), first, count);
    }
    std::string hexDump() const { return api::hexDump(*pc_); }

private:
    static std::vector<std::string> rowsOf(const std::string& dump, int first, int count) {
        std::vector<std::string> rows;
        std::istringstream in(dump);
        std::string line;
        for (int row = 0; std::getline(in, line); ++row) {
            if (row >= first && row < first + count) {
                rows.push_back(line);
            }
        }
        return rows;
    }

    std::unique_ptr<vpc::VirtualPC> pc_;
};

using Rows = std::vector<std::string>;

}  // namespace pcscreen::testing_support
