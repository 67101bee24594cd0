// A list over a table: a browse of 70,000 records in index order to its end and back, a filter
// that shows only what matches in key order, and the scroll bar's thumb at both ends and between,
// placed by the key (text, number) or by the record's number in file order.
#include <pcscreen/table_list.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/table_fixture.h"
#include "tests/toolkit_fixture.h"
#include "tests/toolkit_resize_script.h"

namespace pcscreen::table_test {
namespace {

using table::IndexFile;
using table::TableSource;

constexpr uint32_t bigCount = 70000;

// Record n of the big table: its name N(70001 - n), so that the file order is the names' reverse,
// its town Bath for every seventh record, else York, and its rent n.
std::string bigRecord(uint32_t n) {
    char name[16];
    char rent[16];
    std::snprintf(name, sizeof name, "N%05u", bigCount + 1 - n);
    std::snprintf(rent, sizeof rent, "%u.00", n);
    return person(name, n % 7 == 0 ? "Bath" : "York", rent);
}

class TableLists : public testing_support::ToolkitTest {
protected:
    static void SetUpTestSuite() {
        data = new demo_test::DataDirectory;
        std::vector<std::string> records;
        for (uint32_t n = 1; n <= bigCount; ++n) {
            records.push_back(bigRecord(n));
        }
        data->write("BIG.DBF", tableBytes(3, peopleFields(), records));
    }
    static void TearDownTestSuite() { delete data; }

    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_EQ(t.open(data->file("BIG.DBF")), TableError::none);
    }

    // The view in the index of expression (null: file order), with the condition.
    void view(const char* expression, const table::Condition* condition = nullptr) {
        source = {};
        if (expression != nullptr) {
            const std::string name = std::string(expression[0] == 'R' ? "RENT" : "NAME") + ".NDX";
            ASSERT_EQ(table::openIndex(index, t.table, data->file(name).c_str(), expression,
                                       nullptr, nullptr),
                      table::IndexError::none);
            order = table::indexOrder(index);
            source.index = &index.order;
        }
        tableView = {&t.table, expression != nullptr ? &order : nullptr, condition, true};
        source.view = &tableView;
        source.fields = columnFields;
        source.fieldCount = 2;
        list = {};
        list.top = 2;
        list.left = 4;
        list.bottom = 8;
        list.right = 24;
        list.columns = columns;
        list.columnCount = 2;
        list.scrollBar = listScrollBar;
        beginBrowse(list, 0);
        ASSERT_EQ(beginSourceList(list, table::tableListSource(source)), 1);
    }

    void press(int16_t key) { stepList(list, testing_support::keyStep(key).event); }
    std::string current() { return OpenTable::fieldOf(t.table, "NAME"); }
    uint16_t where() { return list.source.where(list.source.context); }
    // The box's four item rows and the right border beside them, drawn afresh.
    testing_support::Rows shown() {
        drawList(list);
        return trimmedRows(4, 4);
    }

    static demo_test::DataDirectory* data;
    OpenTable t;
    IndexFile index;
    table::Order order{};
    table::View tableView{};
    TableSource source;
    PickList list;
    const uint8_t columnFields[2] = {0, 1};
    const BrowseColumn columns[2] = {{"Name", 10}, {"Town", 8}};
};

demo_test::DataDirectory* TableLists::data = nullptr;

TEST_F(TableLists, ABrowseOfSeventyThousandRecordsInIndexOrderToItsEnd) {
    view("UPPER(NAME)");
    EXPECT_EQ(shown(),
              (testing_support::Rows{"    │N00001     Bath    ▲", "    │N00002     York    █",
                                     "    │N00003     York    ▒", "    │N00004     York    ▼"}));
    press(key::end);
    EXPECT_EQ(current(), "N70000");
    EXPECT_EQ(shown(),
              (testing_support::Rows{"    │N69997     York    ▲", "    │N69998     York    ▒",
                                     "    │N69999     York    █", "    │N70000     York    ▼"}));
    press(key::pageUp);
    EXPECT_EQ(current(), "N69996");
    press(key::home);
    EXPECT_EQ(current(), "N00001");

    // Every record once, in key order, one step at a time through the source.
    const ListSource& s = list.source;
    uint32_t seen = 1;
    std::string previous = current();
    while (s.skip(s.context, 1) == 1) {
        ++seen;
        ASSERT_LT(previous, current()) << "after " << seen << " records";
        previous = current();
    }
    EXPECT_EQ(seen, bigCount);
    EXPECT_EQ(previous, "N70000");
    EXPECT_EQ(source.error, TableError::none);
}

TEST_F(TableLists, AFilterShowsOnlyWhatMatchesInKeyOrder) {
    // Bath's records between rents 100 and 200: by name, the highest rent first.
    const table::Term terms[] = {{table::TermKind::equal, 1, "Bath", 0},
                                 {table::TermKind::greater, 2, "100", 0},
                                 {table::TermKind::less, 2, "200", 0},
                                 {table::TermKind::all, 0, nullptr, 3}};
    const table::Condition bath{terms, 4};
    view("UPPER(NAME)", &bath);
    std::vector<std::string> names;
    for (std::string last; current() != last; press(key::down)) {
        last = current();
        names.push_back(last);
    }
    std::vector<std::string> expected;
    for (uint32_t n = 199; n > 100; --n) {
        if (n % 7 == 0) {
            expected.push_back(bigRecord(n).substr(1, 6));
        }
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(where(), 0xFFFFu) << "the last that matches";
    press(key::home);
    EXPECT_EQ(where(), 0) << "the first that matches, though not the index's first";
}

// The thumb's place, 0 at the view's first record to 65535 at its last, from the key or the
// record's number.
TEST_F(TableLists, TheScrollBarIsPlacedByTheKeyOrTheRecordNumber) {
    struct Case {
        const char* name;
        const char* expression;  // null: file order
        int32_t skip;            // from the first
        uint16_t low;
        uint16_t high;
    };
    const Case cases[] = {
        {"by name, at the first", "UPPER(NAME)", 0, 0, 0},
        {"by name, one on", "UPPER(NAME)", 1, 1, 1},
        // N35001 lies 3/7 of the way from N00001 to N70000 by its digits' bytes.
        {"by name, halfway", "UPPER(NAME)", 35000, 28000, 28500},
        // N69999's digits lie 86% of the way; off the end, though next to it.
        {"by name, one short of the last", "UPPER(NAME)", 69998, 56400, 56600},
        {"by name, at the last", "UPPER(NAME)", 69999, 65535, 65535},
        {"by rent, a quarter on", "RENT", 17500, 15000, 18000},
        {"by rent, at the last", "RENT", 69999, 65535, 65535},
        {"in file order, three quarters on", nullptr, 52500, 48900, 49400},
    };
    for (const Case& c : cases) {
        view(c.expression);
        list.source.skip(list.source.context, c.skip);
        const uint16_t at = where();
        EXPECT_GE(at, c.low) << c.name;
        EXPECT_LE(at, c.high) << c.name;
        table::closeIndexFile(index);
    }
}

TEST(KeyPosition, BetweenTheEnds) {
    struct Case {
        const char* low;
        const char* key;
        const char* high;
        uint16_t where;
    };
    const Case cases[] = {
        {"AAAA", "AAAA", "AAAA", 0x8000},  // no span: midway
        {"AA", "AA", "AC", 0},
        {"AA", "AC", "AC", 0xFFFF},
        {"AA", "AB", "AC", 0x7FFF},
        {"PX000000", "PX800000", "PXz00000", 0xFFFF * ('8' - '0') / ('z' - '0')},
        {"Smith John A", "Smith John M", "Smith John Z", 0xFFFF * ('M' - 'A') / ('Z' - 'A')},
    };
    for (const Case& c : cases) {
        const auto bytes = [](const char* text) {
            return reinterpret_cast<const uint8_t*>(text);
        };
        const uint16_t length = static_cast<uint16_t>(std::string(c.low).size());
        const uint16_t at = table::keyPosition(bytes(c.low), bytes(c.key), bytes(c.high), length);
        EXPECT_NEAR(at, c.where, 1) << c.low << " " << c.key << " " << c.high;
    }
}

}  // namespace
}  // namespace pcscreen::table_test
