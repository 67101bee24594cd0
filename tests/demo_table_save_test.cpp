// Saving a list safely: a save cut short at any of its file calls leaves the old records or the
// new ones, and the next start reads them; what a cut-short save leaves beside the file is
// sorted out at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "demo/app/lettings_tables.h"
#include "demo/host/demo_files.h"
#include "demo_data_dir.h"

namespace pcscreen::demo {
namespace {

using demo_test::DataDirectory;

class TableSaving : public ::testing::Test {
protected:
    void SetUp() override { setDemoDataDirectory(data.path()); }
    void TearDown() override {
        stopDemoFilesAfter(-1);
        setDemoDataDirectory(".");
    }

    // The table's records as one text, for comparing whole lists.
    static std::string contents(const Table& t) {
        return std::string(reinterpret_cast<const char*>(t.records),
                           static_cast<size_t>(t.count) * recordLength(*t.layout));
    }

    std::string loaded() {
        uint8_t records[recordsPerList * 66];
        Table again{&listLayouts[properties], records, recordsPerList, 0, false};
        EXPECT_EQ(loadTable(again), LoadOutcome::loaded);
        return contents(again);
    }

    DataDirectory data;
    uint8_t records[recordsPerList * 66] = {};
    Table table{&listLayouts[properties], records, recordsPerList, 0, false};
};

TEST_F(TableSaving, ASaveCutShortAtEveryCallLeavesTheOldOrTheNewRecords) {
    fillFirstRecords(table, properties);
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    const std::string before = contents(table);
    // The change: a rent, and the last record deleted.
    putField(*table.layout, recordAt(table, 2), 5, "1300.00");
    --table.count;
    const std::string after = contents(table);
    bool reachedTheEnd = false;
    for (long calls = 0; !reachedTheEnd; ++calls) {
        SCOPED_TRACE("stopped after " + std::to_string(calls) + " file calls");
        ASSERT_LT(calls, 1000);
        {
            uint8_t old[sizeof records];
            Table put{&listLayouts[properties], old, recordsPerList, 0, false};
            fillFirstRecords(put, properties);
            stopDemoFilesAfter(-1);
            ASSERT_EQ(saveTable(put), SaveOutcome::saved);
        }
        stopDemoFilesAfter(calls);
        reachedTheEnd = saveTable(table) == SaveOutcome::saved;
        stopDemoFilesAfter(-1);
        const std::string found = loaded();
        EXPECT_TRUE(found == before || found == after);
        if (reachedTheEnd) {
            EXPECT_EQ(found, after);
        }
        EXPECT_FALSE(data.has("PROPERTY.NEW"));
    }
    EXPECT_EQ(loaded(), after);
}

TEST_F(TableSaving, TheFirstSaveCutShortLeavesNoFileOrTheNewOne) {
    fillFirstRecords(table, properties);
    const std::string first = contents(table);
    bool reachedTheEnd = false;
    for (long calls = 0; !reachedTheEnd; ++calls) {
        SCOPED_TRACE("stopped after " + std::to_string(calls) + " file calls");
        ASSERT_LT(calls, 1000);
        std::filesystem::remove(data.file("PROPERTY.DBF"));
        stopDemoFilesAfter(calls);
        reachedTheEnd = saveTable(table) == SaveOutcome::saved;
        stopDemoFilesAfter(-1);
        uint8_t again[sizeof records];
        Table next{&listLayouts[properties], again, recordsPerList, 0, false};
        const LoadOutcome outcome = loadTable(next);
        EXPECT_TRUE(outcome == LoadOutcome::noFile ||
                    (outcome == LoadOutcome::loaded && contents(next) == first));
        EXPECT_FALSE(next.readOnly);
        EXPECT_FALSE(data.has("PROPERTY.NEW"));
    }
}

TEST_F(TableSaving, ANewFileLeftWholeBesideAMissingOneIsTaken) {
    fillFirstRecords(table, properties);
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    std::filesystem::rename(data.file("PROPERTY.DBF"), data.file("PROPERTY.NEW"));
    EXPECT_EQ(loaded(), contents(table));
    EXPECT_TRUE(data.has("PROPERTY.DBF"));
    EXPECT_FALSE(data.has("PROPERTY.NEW"));
}

TEST_F(TableSaving, ANewFileBesideTheOldOneIsDropped) {
    fillFirstRecords(table, properties);
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    const std::string old = data.read("PROPERTY.DBF");
    data.write("PROPERTY.NEW", old.substr(0, old.size() / 2));
    EXPECT_EQ(loaded(), contents(table));
    EXPECT_EQ(data.read("PROPERTY.DBF"), old);
    EXPECT_FALSE(data.has("PROPERTY.NEW"));
}

}  // namespace
}  // namespace pcscreen::demo
