// Values into fields: whole or refused, never cut; numbers written as dBASE writes them, their
// leading zeros no digits of theirs.
#include <gtest/gtest.h>

#include "tests/table_fixture.h"

namespace {

using namespace pcscreen::table_test;
using pcscreen::demo_test::DataDirectory;
namespace table = pcscreen::table;

// Writes values into a real table's record buffer and checks the raw bytes, then checks which
// field lists a new table turns down. The first test keeps one table open and sends each value
// through setField, looking at the field's bytes in the shared record directly. The second gives
// create bad lists and expects an error.
TEST(DbfTableValues, ValuesGoInWholeOrAreRefused) {
    DataDirectory dir;
    OpenTable t;
    ASSERT_EQ(t.create(dir.file("T.DBF"), {{"NAME", 'C', 5, 0},
                                           {"RENT", 'N', 8, 2},
                                           {"BEDS", 'N', 2, 0},
                                           {"BORN", 'D', 8, 0},
                                           {"KEPT", 'L', 1, 0}}),
              TableError::none);
    // A null stored marks a value that must be refused.
    struct Case {
        const char* field;
        const char* value;
        TableError error;
        const char* stored;  // the field's bytes when taken
    };
    // RENT is 8 wide with 2 decimals, which leaves five places before the point. 012345.67 is nine
    // characters, but loses its leading zero and just fits. 12.3400 loses only zeros, while 12.345
    // would lose a digit and is refused. A minus sign takes a place too: -1234.50 fills the field
    // and -12345.50 would need nine.
    const Case cases[] = {
        {"NAME", "Ann", TableError::none, "Ann  "},
        {"NAME", "Annie", TableError::none, "Annie"},
        {"NAME", "Annabel", TableError::doesNotFit, nullptr},
        {"NAME", "", TableError::none, "     "},
        {"RENT", "12.5", TableError::none, "   12.50"},
        {"RENT", "012345.67", TableError::none, "12345.67"},
        {"RENT", "123456.78", TableError::doesNotFit, nullptr},
        {"RENT", "12.345", TableError::doesNotFit, nullptr},
        {"RENT", "12.3400", TableError::none, "   12.34"},
        {"RENT", "-0.5", TableError::none, "   -0.50"},
        {"RENT", "-0", TableError::none, "    0.00"},
        {"RENT", ".5", TableError::none, "    0.50"},
        {"RENT", " 7 ", TableError::none, "    7.00"},
        {"RENT", "-1234.5", TableError::none, "-1234.50"},
        {"RENT", "-12345.5", TableError::doesNotFit, nullptr},
        {"RENT", "", TableError::none, "        "},
        {"RENT", "1,000", TableError::notAValue, nullptr},
        {"RENT", "-", TableError::notAValue, nullptr},
        {"RENT", "1.2.3", TableError::notAValue, nullptr},
        {"BEDS", "007", TableError::none, " 7"},
        {"BEDS", "100", TableError::doesNotFit, nullptr},
        {"BEDS", "2.0", TableError::none, " 2"},
        {"BEDS", "2.5", TableError::doesNotFit, nullptr},
        {"BORN", "20240229", TableError::none, "20240229"},
        {"BORN", "20230229", TableError::notAValue, nullptr},
        {"BORN", "2024-01-01", TableError::notAValue, nullptr},
        {"BORN", "20241301", TableError::notAValue, nullptr},
        {"BORN", "", TableError::none, "        "},
        {"KEPT", "y", TableError::none, "Y"},
        {"KEPT", "yes", TableError::notAValue, nullptr},
    };
    for (const Case& c : cases) {
        // The number indexes the fields unchecked below, so each case must name a field created
        // above.
        const int16_t field = table::fieldNumber(t.table, c.field);
        const Field& f = t.table.buffers.fields[field];
        uint8_t* bytes = t.table.buffers.record + f.offset;
        // No expected value holds a #, so a refused call that wrote even one byte shows, and so
        // does a taken value that left its padding unwritten.
        std::fill(bytes, bytes + f.length, '#');
        EXPECT_EQ(table::setField(t.table, c.field, c.value), c.error) << c.field << " " << c.value;
        const std::string stored(reinterpret_cast<const char*>(bytes), f.length);
        if (c.stored != nullptr) {
            EXPECT_EQ(stored, c.stored) << c.field << " " << c.value;
        } else {
            EXPECT_EQ(stored, std::string(f.length, '#')) << c.field << " " << c.value;
            EXPECT_EQ(t.table.errorField, field);
        }
    }
    EXPECT_EQ(table::setField(t.table, "OWNER", "x"), TableError::noField);
    // Five fields are numbered 0 to 4, so 9 is past the end.
    EXPECT_EQ(table::setField(t.table, 9, "x"), TableError::noField);
}

TEST(DbfTableValues, NewTablesRefuseFieldsDbaseIIIHasNot) {
    // In order: a name starting with a digit, one of eleven characters, two names differing only
    // in case, type M, a number with no place before its point, a date not 8 wide, and a field of
    // no width.
    const std::vector<std::vector<FieldSpec>> refused = {
        {{"1ST", 'C', 5, 0}},   {{"ELEVENCHARS", 'C', 5, 0}}, {{"A", 'C', 5, 0}, {"a", 'N', 5, 0}},
        {{"NOTE", 'M', 10, 0}}, {{"RENT", 'N', 3, 2}},        {{"DAY", 'D', 6, 0}},
        {{"NAME", 'C', 0, 0}},
    };
    for (const auto& fields : refused) {
        DataDirectory dir;
        OpenTable t;
        EXPECT_EQ(t.create(dir.file("T.DBF"), fields), TableError::notAValue) << fields[0].name;
        // The directory is new for each list, so a file found here could only come from this
        // refused call.
        EXPECT_FALSE(dir.has("T.DBF"));
    }
    DataDirectory dir;
    OpenTable t;
    EXPECT_EQ(t.create(dir.file("T.DBF"), {}), TableError::tooWide);
    // 255 + 255 + 10 is 520.
    EXPECT_EQ(t.create(dir.file("T.DBF"),
                       {{"TEXT", 'C', 255, 0}, {"MORE", 'C', 255, 0}, {"LAST", 'C', 10, 0}}),
              TableError::tooWide);  // longer than the test's 512-byte record buffer
}

}  // namespace
