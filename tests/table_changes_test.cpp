// Changes to a table: a new one as dBASE III makes it, appends, replaces that write only their
// record and the header's date, delete and recall of the flag, and a pack that keeps the rest.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "tests/table_fixture.h"

namespace {

using namespace pcscreen::table_test;
using pcscreen::demo_test::DataDirectory;
namespace table = pcscreen::table;

// The bytes of two files that differ, as offsets.
std::vector<size_t> differences(const std::string& a, const std::string& b) {
    // Offsets past the end of the shorter file count as different, so a file that grew or shrank
    // reports its whole tail.
    std::vector<size_t> offsets;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // The length tests come first, so neither string is indexed past its end.
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

// Uses local time, as the header's date does, not UTC; near midnight the two can be different
// days.
int localDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    return local.tm_mday;
}

TEST(DbfTableChanges, ANewTableIsTheBytesDbaseIIIWritesWithCodePage437) {
    DataDirectory dir;
    {
        // The block ends the table object's life before the file is read back and compared.
        OpenTable t;
        ASSERT_EQ(t.create(dir.file("T.DBF"), peopleFields()), TableError::none);
        appendPerson(t.table, "Ann", "Bath", "450");
        // An append makes the new record the current one, and records count from 1.
        EXPECT_EQ(t.table.current, 1u);
        // The name differs only in case and still counts as taken. The byte comparison at the end
        // also shows that the refused call left the first table alone.
        EXPECT_EQ(t.create(dir.file("t.dbf"), peopleFields()), TableError::exists);
    }
    // The rent was given as "450" and is expected as "450.00", filled out to the field's two
    // decimals.
    std::string expected =
        tableBytes(0x03, peopleFields(), {person("Ann", "Bath", "450.00")}, true, 0x01);
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    // Header bytes 1 to 3 hold year, month and day. tm_year already counts from 1900 as the header
    // does, while tm_mon starts at 0 and needs the 1 added.
    expected[1] = static_cast<char>(local.tm_year);
    expected[2] = static_cast<char>(local.tm_mon + 1);
    expected[3] = static_cast<char>(local.tm_mday);
    EXPECT_EQ(dir.read("T.DBF"), expected);
}

TEST(DbfTableChanges, AReplaceWritesOnlyItsRecordAndTheDate) {
    DataDirectory dir;
    const std::string before =
        tableBytes(0x03, peopleFields(),
                   {person("Ann", "Bath", "1.00"), person("Bob", "Leeds", "2.00"),
                    person("Cat", "York", "3.00")},
                   true, 0x00);
    dir.write("T.DBF", before);
    OpenTable t;
    ASSERT_EQ(t.open(dir.file("T.DBF")), TableError::none);
    ASSERT_EQ(table::goTo(t.table, 2), TableError::none);
    ASSERT_EQ(table::setField(t.table, "TOWN", "Hull"), TableError::none);
    ASSERT_EQ(table::saveRecord(t.table), TableError::none);
    const std::string after = dir.read("T.DBF");
    // 32 bytes of header, five field descriptors of 32 and an end byte make 193; the first record
    // adds 36, and the second one's deletion flag and ten-byte name add 11. The town therefore
    // fills bytes 240 to 247.
    const size_t town = 32 + 5 * 32 + 1 + 36 + 11;
    for (size_t offset : differences(before, after)) {
        // The date, and the town's bytes: the code page stays 00h.
        EXPECT_TRUE((offset >= 1 && offset <= 3) || (offset >= town && offset < town + 8))
            << offset;
    }
    // The loop would also pass if nothing had been written, so the new day and town are checked by
    // themselves.
    EXPECT_EQ(after[3], static_cast<char>(localDay()));
    // The value is padded with spaces to the field's width, so nothing of "Leeds" is left behind.
    EXPECT_EQ(after.substr(town, 8), "Hull    ");
    EXPECT_EQ(names(dir.file("T.DBF")), "Ann,Bob,Cat");
}

TEST(DbfTableChanges, DeleteRecallAndPack) {
    DataDirectory dir;
    dir.write("T.DBF", tableBytes(0x03, peopleFields(),
                                  {person("Ann", "Bath", "1.00"), person("Bob", "Leeds", "2.00"),
                                   person("Cat", "York", "3.00"), person("Dan", "Ely", "4.00")},
                                  true, 0x57));
    // Set before the pack, which puts a new file in the old one's place and has to carry the mode
    // over.
    ASSERT_EQ(::chmod(dir.file("T.DBF").c_str(), 0640), 0);
    OpenTable t;
    ASSERT_EQ(t.open(dir.file("T.DBF")), TableError::none);
    for (uint32_t n : {1u, 3u, 4u}) {
        ASSERT_EQ(table::goTo(t.table, n), TableError::none);
        ASSERT_EQ(table::deleteRecord(t.table), TableError::none);
        EXPECT_TRUE(table::isDeleted(t.table));
    }
    // Recall works on the current record, which is 4 after the loop, so 1 and 3 stay deleted.
    ASSERT_EQ(table::recallRecord(t.table), TableError::none);
    EXPECT_EQ(names(dir.file("T.DBF")), "*Ann,Bob,*Cat,Dan");
    ASSERT_EQ(table::packTable(t.table), TableError::none);
    EXPECT_EQ(names(dir.file("T.DBF")), "Bob,Dan");
    EXPECT_EQ(t.table.recordCount, 2u);
    EXPECT_EQ(t.table.codePage, 0x57);  // kept from the old file
    // The pack's working file must be gone once it has taken the table's name.
    EXPECT_FALSE(dir.has("T.NEW"));
    struct stat status;
    ASSERT_EQ(::stat(dir.file("T.DBF").c_str(), &status), 0);
    // The mask removes the file type bits and leaves the permissions.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Still open, on the new file.
    appendPerson(t.table, "Eve", "Wells", "5");
    // An append through a handle still on the replaced file would not show up under this name.
    EXPECT_EQ(names(dir.file("T.DBF")), "Bob,Dan,Eve");
}

TEST(DbfTableChanges, AReadOnlyTableRefusesEveryChange) {
    DataDirectory dir;
    dir.write("T.DBF", tableBytes(0x03, peopleFields(), {person("Ann", "Bath", "1.00")}));
    const std::string before = dir.read("T.DBF");
    OpenTable t;
    ASSERT_EQ(t.open(dir.file("T.DBF"), table::TableAccess::read), TableError::none);
    ASSERT_EQ(table::goTo(t.table, 1), TableError::none);
    // Refused although the record has not been altered since it was read.
    EXPECT_EQ(table::saveRecord(t.table), TableError::readOnly);
    EXPECT_EQ(table::deleteRecord(t.table), TableError::readOnly);
    EXPECT_EQ(table::appendRecord(t.table), TableError::readOnly);
    EXPECT_EQ(table::packTable(t.table), TableError::readOnly);
    // Changes the record in memory, which is allowed; writing it to the file is what is refused.
    table::blankRecord(t.table);
    EXPECT_EQ(table::saveRecord(t.table), TableError::readOnly);
    EXPECT_EQ(dir.read("T.DBF"), before);
}

}  // namespace
