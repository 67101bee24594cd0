// The demo's record files: xBase table files, written and read through the host side of the
// demo's file interface, checked against files made here byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/app/lettings_tables.h"
#include "demo/host/demo_files.h"
#include "demo_data_dir.h"

namespace pcscreen::demo {
namespace {

using demo_test::DataDirectory;

// Builds landlord files as strings, byte by byte, and uses them in both directions: as input that
// loadTable must take or refuse, and as the output that saveTable must match. Words go low byte
// first, so 129 becomes 0x81 0x00. The fixture points the demo's file calls at its own directory
// for the length of a test. Its one table carries state from load to save: a refused load leaves
// count at 0 and sets readOnly, and saveTable then answers readOnly and leaves the file alone.
std::string word(unsigned value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string descriptor(const std::string& name, char type, int length, int decimals) {
    std::string d = name;
    // A descriptor is 32 bytes: the name padded with NULs to 11, the type, 4 zeros, the length at
    // offset 16, the decimals at 17, and 14 zeros.
    d.resize(11, '\0');
    d += type;
    d += std::string(4, '\0');
    d += static_cast<char>(length);
    d += static_cast<char>(decimals);
    d += std::string(14, '\0');
    return d;
}

// LANDLORD.DBF as a tool of the era writes it: updated 1 November 1994.
std::string landlordHeader(unsigned count) {
    // The fixed part is 32 bytes: 4 for version and date, the record count as two words, header
    // length, record length and 20 zeros. Three descriptors and the closing 0x0D bring the header
    // to 32 + 96 + 1 = 129; a record is 1 + 4 + 25 + 14 = 44.
    return std::string("\x03\x5E\x0B\x01", 4) + word(count) + word(0) + word(32 + 3 * 32 + 1) +
           word(1 + 4 + 25 + 14) + std::string(20, '\0') + descriptor("CODE", 'C', 4, 0) +
           descriptor("NAME", 'C', 25, 0) + descriptor("PHONE", 'C', 14, 0) + "\x0D";
}

const std::string whitfield = " L001Mrs A. Whitfield         0117 496 0321 ";
const std::string okonkwo = " L002Mr R. Okonkwo            0117 496 0755 ";
// The first byte of a record is its flag: a space for a live record, an asterisk for a deleted
// one.
const std::string gone = "*L009Miss K. Llewellyn        01225 960 901 ";

class TableFiles : public ::testing::Test {
protected:
    void SetUp() override { setDemoDataDirectory(data.path()); }
    void TearDown() override { setDemoDataDirectory("."); }

    std::vector<std::string> codesAndNames() {
        std::vector<std::string> out;
        for (uint16_t i = 0; i < table.count; ++i) {
            char code[8], name[32];
            getField(*table.layout, recordAt(table, i), 0, code, sizeof code);
            getField(*table.layout, recordAt(table, i), 1, name, sizeof name);
            out.push_back(std::string(code) + "|" + name);
        }
        return out;
    }

    DataDirectory data;
    // Room for 8 records of 44 bytes. The table points at this array and has the same 8 as its
    // limit, so the two must change together.
    uint8_t records[8 * 44] = {};
    Table table{&listLayouts[landlords], records, 8, 0, false};
};

TEST_F(TableFiles, ReadsAFileMadeByHandSkippingDeletedRecords) {
    // The header counts all three records, the deleted one included, but the table ends up with
    // two, closed up so that Okonkwo is at index 1.
    data.write("LANDLORD.DBF", landlordHeader(3) + whitfield + gone + okonkwo + "\x1A");
    ASSERT_EQ(loadTable(table), LoadOutcome::loaded);
    EXPECT_EQ(codesAndNames(),
              (std::vector<std::string>{"L001|Mrs A. Whitfield", "L002|Mr R. Okonkwo"}));
    char phone[16];
    getField(*table.layout, recordAt(table, 1), 2, phone, sizeof phone);
    EXPECT_STREQ(phone, "0117 496 0755");
    EXPECT_FALSE(table.readOnly);
}

TEST_F(TableFiles, ReadsAFileWithoutTheEndMark) {
    data.write("LANDLORD.DBF", landlordHeader(1) + whitfield);
    ASSERT_EQ(loadTable(table), LoadOutcome::loaded);
    EXPECT_EQ(table.count, 1);
}

TEST_F(TableFiles, WritesTheBytesAToolOfTheEraWrites) {
    fillFirstRecords(table, landlords);
    table.count = 2;
    ASSERT_EQ(saveTable(table), SaveOutcome::saved);
    const std::string file = data.read("LANDLORD.DBF");
    const std::string expected = landlordHeader(2) + whitfield + okonkwo + "\x1A";
    ASSERT_EQ(file.size(), expected.size());
    // Bytes 1 to 3 are the date of the save.
    EXPECT_EQ(file.substr(4), expected.substr(4));
    EXPECT_EQ(file[0], '\x03');
    EXPECT_FALSE(data.has("LANDLORD.NEW"));
}

TEST_F(TableFiles, NumbersRightAlignedTextLeftAlignedAndCut) {
    uint8_t record[1 + 5 + 25 + 12 + 8 + 2 + 8 + 4];
    const TableLayout& layout = listLayouts[properties];
    // The flag byte is not one of the seven fields, so the loop below does not set it.
    record[0] = ' ';
    const char* values[] = {
        "P2001", "A very long address that will not fit", "Bath", "BA1 1AA", "3", "1250.50",
        "L004"};
    for (uint8_t f = 0; f < 7; ++f) {
        putField(layout, record, f, values[f]);
    }
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), sizeof record),
              " P2001A very long address that Bath        BA1 1AA  3 1250.50L004");
    char text[40];
    getField(layout, record, 1, text, sizeof text);
    EXPECT_STREQ(text, "A very long address that");
    // With room for 6 bytes, five characters and the terminator fit.
    getField(layout, record, 1, text, 6);
    EXPECT_STREQ(text, "A ver");
    getField(layout, record, 5, text, sizeof text);
    EXPECT_STREQ(text, "1250.50");
}

TEST_F(TableFiles, NoFileIsAnEmptyListThatMaySave) {
    EXPECT_EQ(loadTable(table), LoadOutcome::noFile);
    EXPECT_EQ(table.count, 0);
    EXPECT_FALSE(table.readOnly);
}

// Each of these files is refused, named, kept as it was, and the list is not saved over it.
TEST_F(TableFiles, RefusesDamagedAndForeignFilesAndLeavesThem) {
    std::string otherLayout = landlordHeader(1);
    // Offset 80 is the length byte of the second descriptor: 32 for the fixed part, 32 for CODE,
    // 16 into NAME.
    otherLayout[32 + 32 + 16] = 30;  // NAME 30 wide
    std::string memoVersion = landlordHeader(1);
    memoVersion[0] = '\x83';
    // 129 + 2 * 44 + 1 = 218 bytes. The cuts below fall inside the third descriptor (100), 20
    // bytes into the second record (193) and right after the first (173); byte 128 is the 0x0D.
    const std::string whole = landlordHeader(2) + whitfield + okonkwo + "\x1A";
    const struct {
        const char* what;
        std::string bytes;
        LoadOutcome outcome;
    } cases[] = {
        {"empty", "", LoadOutcome::notATable},
        {"a letter", "Dear Mrs Whitfield,\r\nThe rent for November...\r\n", LoadOutcome::notATable},
        {"cut in the header", whole.substr(0, 100), LoadOutcome::notATable},
        {"cut in a record", whole.substr(0, 129 + 44 + 20), LoadOutcome::notATable},
        {"cut before the last record", whole.substr(0, 129 + 44), LoadOutcome::notATable},
        {"no header end", whole.substr(0, 128) + "X" + whole.substr(129), LoadOutcome::notATable},
        {"a record flag of neither kind", landlordHeader(1) + "#" + whitfield.substr(1),
         LoadOutcome::notATable},
        {"more after the records", landlordHeader(1) + whitfield + okonkwo, LoadOutcome::notATable},
        {"more after the end mark", whole + okonkwo, LoadOutcome::notATable},
        {"other fields", otherLayout + whitfield + "\x1A", LoadOutcome::otherTable},
        {"a table with memos", memoVersion + whitfield + "\x1A", LoadOutcome::otherTable},
        {"more records than the list holds",
         landlordHeader(9) + whitfield + whitfield + whitfield + whitfield + whitfield + whitfield +
             whitfield + whitfield + whitfield + "\x1A",
         LoadOutcome::tooMany},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data.write("LANDLORD.DBF", c.bytes);
        EXPECT_EQ(loadTable(table), c.outcome);
        EXPECT_EQ(table.count, 0);
        EXPECT_TRUE(table.readOnly);
        // Gives the save records to write, so that readOnly is what stops it, and gives the next
        // round a count that loadTable must bring back to 0.
        fillFirstRecords(table, landlords);
        EXPECT_EQ(saveTable(table), SaveOutcome::readOnly);
        EXPECT_EQ(data.read("LANDLORD.DBF"), c.bytes);
        char line[120];
        describeRefusal(c.outcome, table, line, sizeof line);
        EXPECT_EQ(std::string(line).rfind("LANDLORD.DBF ", 0), 0u) << line;
    }
}

}  // namespace
}  // namespace pcscreen::demo
