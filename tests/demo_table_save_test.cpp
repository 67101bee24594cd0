// Saving a list safely: a save cut short at any of its file calls leaves the old records or the
// new ones, and the next start reads them; what a cut-short save leaves beside the file is
// sorted out at the next start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "as_unprivileged.h"
#include "demo/app/lettings_tables.h"
#include "demo/host/demo_files.h"
#include "demo_data_dir.h"

namespace pcscreen::demo {
namespace {

using demo_test::DataDirectory;

// Saves the property list under trouble and checks what a later load finds. A save goes by way of
// PROPERTY.NEW, and loadTable settles what is left under that name: it takes the file, drops it or
// keeps it, depending on the state of PROPERTY.DBF. Checks that PROPERTY.NEW is gone therefore
// come after a load. stopDemoFilesAfter sets how many file calls may still work, and -1 lifts the
// limit; it has to be lifted before anything but the save under test touches the files.
class TableSaving : public ::testing::Test {
protected:
    void SetUp() override { setDemoDataDirectory(data.path()); }
    void TearDown() override {
        // The limit outlives the fixture, so it is lifted here too, in case a failed ASSERT left a
        // test while it was set.
        stopDemoFilesAfter(-1);
        setDemoDataDirectory(".");
    }

    // The table's records as one text, for comparing whole lists.
    static std::string contents(const Table& t) {
        // Takes in the first count records and nothing behind them, so a record dropped by
        // lowering count is not compared.
        return std::string(reinterpret_cast<const char*>(t.records),
                           static_cast<size_t>(t.count) * recordLength(*t.layout));
    }

    std::string loaded() {
        // A buffer of its own, so that the text returned comes from the file and not from records
        // already in the fixture's table.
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
    // Lowering count deletes the last record; its bytes stay in the array but are no longer saved.
    --table.count;
    const std::string after = contents(table);
    bool reachedTheEnd = false;
    // Allows 0 calls, then 1, then 2, until a save gets through, so each possible stopping point
    // is tried without the test knowing how many calls a save makes.
    for (long calls = 0; !reachedTheEnd; ++calls) {
        SCOPED_TRACE("stopped after " + std::to_string(calls) + " file calls");
        // Ends the test if no limit is ever enough, where the loop would otherwise run on.
        ASSERT_LT(calls, 1000);
        {
            // Puts the old records back on disk before each try, from a separate buffer, because
            // the fixture's table holds the changed list.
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
        // A save that reports failure may still have put the new file in place, so both lists are
        // accepted until it reports success.
        EXPECT_TRUE(found == before || found == after);
        if (reachedTheEnd) {
            EXPECT_EQ(found, after);
        }
        EXPECT_FALSE(data.has("PROPERTY.NEW"));
    }
    // A second load finds the same list, so the first one's tidying changed nothing in it.
    EXPECT_EQ(loaded(), after);
}

TEST_F(TableSaving, TheFirstSaveCutShortLeavesNoFileOrTheNewOne) {
    fillFirstRecords(table, properties);
    const std::string first = contents(table);
    bool reachedTheEnd = false;
    for (long calls = 0; !reachedTheEnd; ++calls) {
        SCOPED_TRACE("stopped after " + std::to_string(calls) + " file calls");
        ASSERT_LT(calls, 1000);
        // Each round starts with no file; remove simply returns false when there is none, as in
        // the first round.
        std::filesystem::remove(data.file("PROPERTY.DBF"));
        stopDemoFilesAfter(calls);
        reachedTheEnd = saveTable(table) == SaveOutcome::saved;
        stopDemoFilesAfter(-1);
        uint8_t again[sizeof records];
        Table next{&listLayouts[properties], again, recordsPerList, 0, false};
        const LoadOutcome outcome = loadTable(next);
        // With no older records to fall back on, a half-written new file must count as no file,
        // and must not make the list read-only.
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
    // The load itself renames the new file, so it has to run before the two checks below.
    EXPECT_EQ(loaded(), contents(table));
    EXPECT_TRUE(data.has("PROPERTY.DBF"));
    EXPECT_FALSE(data.has("PROPERTY.NEW"));
}

TEST_F(TableSaving, ANewFileBesideTheOldOneIsDropped) {
    fillFirstRecords(table, properties);
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    const std::string old = data.read("PROPERTY.DBF");
    // Half a file beside a good one: the good one wins and keeps its bytes.
    data.write("PROPERTY.NEW", old.substr(0, old.size() / 2));
    EXPECT_EQ(loaded(), contents(table));
    EXPECT_EQ(data.read("PROPERTY.DBF"), old);
    EXPECT_FALSE(data.has("PROPERTY.NEW"));
}

TEST_F(TableSaving, AWholeNewFileBesideARefusedOneIsKeptAndNamed) {
    fillFirstRecords(table, properties);
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    const std::string whole = data.read("PROPERTY.DBF");
    data.write("PROPERTY.NEW", whole);
    // The last 30 bytes go, which cuts into the last record. The whole PROPERTY.NEW may then be
    // the one full copy, so the load must neither drop it nor put it in place.
    data.write("PROPERTY.DBF", whole.substr(0, whole.size() - 30));
    EXPECT_EQ(loadTable(table), LoadOutcome::notATable);
    EXPECT_TRUE(table.readOnly);
    EXPECT_TRUE(table.newKept);
    EXPECT_EQ(data.read("PROPERTY.NEW"), whole);
    EXPECT_EQ(data.read("PROPERTY.DBF"), whole.substr(0, whole.size() - 30));
    char text[160];
    describeRefusal(LoadOutcome::notATable, table, text, sizeof text);
    EXPECT_NE(std::string(text).find("\nPROPERTY.NEW is kept too."), std::string::npos) << text;
}

TEST_F(TableSaving, ALinkPlantedAtTheNewNameIsSetAsideAndItsTargetLeft) {
    fillFirstRecords(table, properties);
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    ASSERT_EQ(loadTable(table), LoadOutcome::loaded);
    data.write("victim", "keep me");
    // Opening PROPERTY.NEW for writing would follow the link and overwrite the file it points to.
    std::filesystem::create_symlink(data.file("victim"), data.file("PROPERTY.NEW"));
    --table.count;
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    EXPECT_EQ(data.read("victim"), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(data.file("PROPERTY.NEW.stale")));
    EXPECT_EQ(loaded(), contents(table));
}

TEST_F(TableSaving, SpecialFilesAreRefusedOrLeftForTheSaveUnopened) {
    // Opening a FIFO for reading waits for a writer, so a load that opened this one would hang
    // instead of answering unreadable.
    ASSERT_EQ(mkfifo(data.file("PROPERTY.DBF").c_str(), 0600), 0);
    EXPECT_EQ(loadTable(table), LoadOutcome::unreadable);
    EXPECT_TRUE(table.readOnly);
    std::filesystem::remove(data.file("PROPERTY.DBF"));
    std::filesystem::create_directory(data.file("PROPERTY.DBF"));
    EXPECT_EQ(loadTable(table), LoadOutcome::unreadable);
    std::filesystem::remove(data.file("PROPERTY.DBF"));

    fillFirstRecords(table, properties);
    // The refused loads above set this, and saveTable would answer readOnly.
    table.readOnly = false;
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    ASSERT_EQ(mkfifo(data.file("PROPERTY.NEW").c_str(), 0600), 0);
    EXPECT_EQ(loadTable(table), LoadOutcome::loaded);
    struct stat status {};
    // lstat looks at the name itself and opens nothing; the load must have left the FIFO where it
    // was.
    ASSERT_EQ(lstat(data.file("PROPERTY.NEW").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(saveTable(table), SaveOutcome::saved);
    ASSERT_EQ(lstat(data.file("PROPERTY.NEW.stale").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(TableSaving, ASaveKeepsTheFilesModeAndOwner) {
    fillFirstRecords(table, properties);
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    // Root may write a file whatever its mode and may give it away, so the 0400 round saves for
    // root and is denied for others.
    const bool root = geteuid() == 0;
    for (const mode_t mode : {0600, 0400}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(chmod(data.file("PROPERTY.DBF").c_str(), mode), 0);
        if (root) {
            ASSERT_EQ(chown(data.file("PROPERTY.DBF").c_str(), 1234, 4321), 0);
        }
        --table.count;
        ASSERT_EQ(saveTable(table),
                  root || mode == 0600 ? SaveOutcome::saved : SaveOutcome::denied);
        struct stat status {};
        ASSERT_EQ(stat(data.file("PROPERTY.DBF").c_str(), &status), 0);
        // The mask drops the file type bits and leaves the permissions.
        EXPECT_EQ(status.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(status.st_uid, 1234u);
            EXPECT_EQ(status.st_gid, 4321u);
        }
    }
}

// As an ordinary user: a file that user may not write (read-only, or another's) is not saved,
// and stays as it was.
TEST_F(TableSaving, AFileTheUserMayNotWriteIsNotSaved) {
    if (const std::string why = test_user::cannotSwitch(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // Lets the other user create and rename files in the directory, so that a denial comes from
    // the file's own mode and owner.
    ASSERT_EQ(chmod(data.path().c_str(), 0777), 0);
    const struct {
        mode_t mode;
        uid_t owner;
        SaveOutcome outcome;
    } cases[] = {
        {0600, test_user::nobody, SaveOutcome::saved},
        {0400, test_user::nobody, SaveOutcome::denied},
        {0644, 0, SaveOutcome::denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " owned by " + std::to_string(c.owner));
        fillFirstRecords(table, properties);
        ASSERT_EQ(saveTable(table), SaveOutcome::saved);
        const std::string before = data.read("PROPERTY.DBF");
        ASSERT_EQ(chown(data.file("PROPERTY.DBF").c_str(), c.owner, test_user::nogroup), 0);
        ASSERT_EQ(chmod(data.file("PROPERTY.DBF").c_str(), c.mode), 0);
        // One record fewer makes a successful save differ from the bytes in before, which the
        // comparison below relies on.
        --table.count;
        const int outcome =
            test_user::runAsNobody([this] { return static_cast<int>(saveTable(table)); });
        EXPECT_EQ(outcome, static_cast<int>(c.outcome));
        EXPECT_EQ(data.read("PROPERTY.DBF") == before, c.outcome != SaveOutcome::saved);
        EXPECT_FALSE(data.has("PROPERTY.NEW"));
        struct stat status {};
        ASSERT_EQ(stat(data.file("PROPERTY.DBF").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
    }
}

}  // namespace
}  // namespace pcscreen::demo
