// Tables read from files made byte by byte: a dBASE III table's fields and values, its name
// found whatever its case, other kinds of table named and left alone, damage refused.
#include <gtest/gtest.h>

#include "tests/table_fixture.h"

namespace {

using namespace pcscreen::table_test;
using pcscreen::demo_test::DataDirectory;
namespace table = pcscreen::table;

TEST(DbfTableFiles, ReadsFieldsAndValuesOfATableMadeByAnotherTool) {
    DataDirectory dir;
    // Lower-case, as GDAL writes it; asked for in capitals.
    dir.write("people.dbf", tableBytes(0x03, peopleFields(),
                                       {person("Ann", "Bath", "  450.00"),
                                        person("Bob", "Leeds", "   12.50", '*')},
                                       true, 0x57));
    OpenTable t;
    ASSERT_EQ(t.open(dir.file("PEOPLE.DBF")), TableError::none);
    // The table keeps the name as found on the disk, not as it was asked for.
    EXPECT_EQ(std::string(t.table.name), dir.file("people.dbf"));
    EXPECT_EQ(t.table.recordCount, 2u);
    EXPECT_EQ(t.table.codePage, 0x57);
    ASSERT_EQ(t.table.fieldCount, 5);
    const Field& rent = t.table.buffers.fields[2];
    EXPECT_EQ(std::string(rent.name), "RENT");
    EXPECT_EQ(rent.type, 'N');
    EXPECT_EQ(rent.length, 8);
    EXPECT_EQ(rent.decimals, 2);
    // One byte for the deletion flag, ten for NAME and eight for TOWN come before RENT, so it
    // starts at 19.
    EXPECT_EQ(rent.offset, 19);
    // Fields count from 0 and their names match in any case; -1 means there is no such field.
    EXPECT_EQ(table::fieldNumber(t.table, "town"), 1);
    EXPECT_EQ(table::fieldNumber(t.table, "OWNER"), -1);
    ASSERT_EQ(table::goTo(t.table, 2), TableError::none);
    EXPECT_EQ(t.field("NAME"), "Bob");
    // The file holds the number right-aligned as "   12.50"; reading it drops the leading spaces.
    EXPECT_EQ(t.field("RENT"), "12.50");
    EXPECT_EQ(t.field("BORN"), "20000101");
    EXPECT_TRUE(table::isDeleted(t.table));
    // Valid record numbers run from 1 to the record count, so with two records both 3 and 0 are
    // refused.
    EXPECT_EQ(table::goTo(t.table, 3), TableError::noRecord);
    EXPECT_EQ(table::goTo(t.table, 0), TableError::noRecord);
    // Three bytes cannot hold "Bob" and its terminating zero, and the value is refused rather than
    // cut short.
    char small[3];
    EXPECT_EQ(table::getField(t.table, "NAME", small, sizeof small), TableError::tooWide);
}

TEST(DbfTableFiles, OtherKindsAreNamedAndLeftAsTheyAre) {
    struct Case {
        uint8_t version;
        char fieldType;
        const char* kind;
    };
    // The version byte decides in the first six cases. The last two carry dBASE III's own 03h, so
    // there the type of the second field, M or F, gives the kind away.
    const Case cases[] = {
        {0x04, 'C', "a dBASE 7 table"},
        {0x8B, 'C', "a dBASE IV table with memo fields"},
        {0x83, 'C', "a dBASE III table with memo fields"},
        {0xF5, 'C', "a FoxPro table with memo fields"},
        {0x30, 'C', "a Visual FoxPro table"},
        {0x31, 'C', "a Visual FoxPro table"},
        {0x03, 'M', "a table with memo fields"},
        {0x03, 'F', "a dBASE IV table"},
    };
    for (const Case& c : cases) {
        DataDirectory dir;
        const std::string bytes =
            tableBytes(c.version, {{"NAME", 'C', 10, 0}, {"NOTE", c.fieldType, 10, 0}}, {});
        dir.write("T.DBF", bytes);
        OpenTable t;
        EXPECT_EQ(t.open(dir.file("T.DBF")), TableError::otherKind) << c.kind;
        // The kind can still be asked for after the open has failed, so a caller can say what the
        // file is.
        EXPECT_STREQ(table::kindName(t.table), c.kind);
        EXPECT_EQ(dir.read("T.DBF"), bytes) << c.kind;
    }
}

TEST(DbfTableFiles, DamageIsRefusedAndWhatACutAppendLeftIsNot) {
    // One record of 36 bytes after a 193-byte header, then the end mark, which the cases below cut
    // off with size() - 1.
    const std::string good = tableBytes(0x03, peopleFields(), {person("Ann", "Bath", "1.00")});
    const std::string record = person("Cat", "York", "2.00");
    // A number three wide with two decimals has no room for a digit before the point: "0.00" needs
    // four.
    const std::vector<FieldSpec> badNumber = {{"RENT", 'N', 3, 2}};
    struct Case {
        const char* what;
        std::string bytes;
        TableError error;
    };
    // An append can stop after writing its record but before raising the count, so up to one
    // record beyond the count is accepted, whole or partial, with or without an end mark after a
    // whole one. Two extra records, or a byte after the end mark, cannot come from that and are
    // damage. Byte 10 is the low byte of the record length: 30h claims 48 bytes where the fields
    // add up to 36. The cut at 40 falls eight bytes into the first field descriptor.
    const Case cases[] = {
        {"whole", good, TableError::none},
        {"no end mark", good.substr(0, good.size() - 1), TableError::none},
        {"an append cut after its record", good.substr(0, good.size() - 1) + record,
         TableError::none},
        {"an append cut after its end mark", good.substr(0, good.size() - 1) + record + "\x1A",
         TableError::none},
        {"an append cut in its record", good.substr(0, good.size() - 1) + record.substr(0, 9),
         TableError::none},
        {"bytes after the end mark", good + "x", TableError::damaged},
        {"two records after the count", good.substr(0, good.size() - 1) + record + record,
         TableError::damaged},
        {"cut in its records", good.substr(0, good.size() - 5), TableError::damaged},
        {"cut in its header", good.substr(0, 40), TableError::damaged},
        {"empty", "", TableError::damaged},
        {"unknown version", "\x07" + good.substr(1), TableError::damaged},
        {"record length off", good.substr(0, 10) + "\x30" + good.substr(11), TableError::damaged},
        {"N 3.2", tableBytes(0x03, badNumber, {}), TableError::damaged},
        {"no fields", tableBytes(0x03, {}, {}), TableError::damaged},
    };
    for (const Case& c : cases) {
        DataDirectory dir;
        dir.write("T.DBF", c.bytes);
        OpenTable t;
        EXPECT_EQ(t.open(dir.file("T.DBF")), c.error) << c.what;
        // Holds for the accepted cases too: opening does not repair a missing end mark or remove a
        // leftover record.
        EXPECT_EQ(dir.read("T.DBF"), c.bytes) << c.what;
    }
}

TEST(DbfTableFiles, BuffersTooSmallAndNamesThatAreNoTableAreRefused) {
    DataDirectory dir;
    dir.write("T.DBF", tableBytes(0x03, peopleFields(), {}));
    // Calls openTable directly, so that the sizes handed over can be made smaller than the arrays
    // behind them.
    Storage storage;
    Table t;
    // Room for four fields, and the table has five.
    EXPECT_EQ(table::openTable(t, dir.file("T.DBF").c_str(), table::TableAccess::read,
                               {storage.fields, 4, storage.record, storage.asRead, 512}),
              TableError::tooWide);
    // Enough fields this time, but 20 bytes for a record that takes 36.
    EXPECT_EQ(table::openTable(t, dir.file("T.DBF").c_str(), table::TableAccess::read,
                               {storage.fields, 32, storage.record, storage.asRead, 20}),
              TableError::tooWide);
    EXPECT_EQ(table::openTable(t, dir.file("NONE.DBF").c_str(), table::TableAccess::read,
                               storage.buffers()),
              TableError::missing);
    // A directory exists, so it is reported as denied and not as missing.
    EXPECT_EQ(table::openTable(t, dir.path().c_str(), table::TableAccess::read, storage.buffers()),
              TableError::denied);
}

}  // namespace
