// Conditions on fields and the moves that honour them: first, last and skips over the records
// that match, deleted ones left out, in file order and in an order of the caller's.
#include <gtest/gtest.h>

#include "tests/table_fixture.h"

namespace {

using namespace pcscreen::table_test;
using pcscreen::demo_test::DataDirectory;
namespace table = pcscreen::table;
using table::Term;
using table::TermKind;

// Writes a table of five people to a scratch directory before each test, opens it read-only and
// walks it through views. A view joins the table, an optional order, an optional condition and a
// flag that leaves deleted records out. Cat is the one deleted record, so she turns up only where
// that flag is false. The tests build terms, wrap them in a condition and compare the names met,
// run together without separators, with the expected string.
class DbfTableFilter : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.write("T.DBF",
                   tableBytes(0x03, peopleFields(),
                              {person("Ann", "Bath", "450.00"), person("Bob", "Leeds", "9.50"),
                               person("Cat", "Bath", "10.00", '*'), person("Dan", "York", "-3.00"),
                               person("Eve", "Bathgate", "75.00")}));
        // A fatal failure here keeps the test body from running, so no test walks a table that did
        // not open.
        ASSERT_EQ(t_.open(dir_.file("T.DBF"), table::TableAccess::read), TableError::none);
    }

    // The names of the view's records from first to last, and from last to first by skips.
    std::string walk(table::View& view) {
        std::string forwards;
        // A skip counts only when it moved exactly one record. At the end of the view it moves
        // fewer, and noRecord is put in so that the loop stops whatever error the skip gave.
        for (TableError e = table::firstRecord(view); e == TableError::none;) {
            forwards += t_.field("NAME");
            const table::Moved moved = table::skipRecords(view, 1);
            e = moved.records == 1 ? moved.error : TableError::noRecord;
        }
        std::string backwards;
        for (TableError e = table::lastRecord(view); e == TableError::none;) {
            // Each name goes in front of those already met, so both strings read first to last and
            // can be compared directly.
            backwards = t_.field("NAME") + backwards;
            const table::Moved moved = table::skipRecords(view, -1);
            e = moved.records == -1 ? moved.error : TableError::noRecord;
        }
        EXPECT_EQ(forwards, backwards);
        return forwards;
    }

    // The condition points into terms and the view points at the condition, so all three must live
    // until walk returns.
    std::string matching(std::vector<Term> terms) {
        const table::Condition condition = {terms.data(), static_cast<uint8_t>(terms.size())};
        table::View view = {&t_.table, nullptr, &condition, true};
        return walk(view);
    }

    uint8_t field(const char* name) {
        return static_cast<uint8_t>(table::fieldNumber(t_.table, name));
    }

    DataDirectory dir_;
    OpenTable t_;
};

TEST_F(DbfTableFilter, ConditionsPickTheRecordsThatMatch) {
    const uint8_t town = field("TOWN");
    const uint8_t rent = field("RENT");
    EXPECT_EQ(matching({}), "AnnBobDanEve");
    // Equality takes the whole field, so Eve's Bathgate is not picked; contains finds it, and
    // ignores case.
    EXPECT_EQ(matching({{TermKind::equal, town, "Bath", 0}}), "Ann");
    EXPECT_EQ(matching({{TermKind::contains, town, "bath", 0}}), "AnnEve");
    // Compared as text, Bob's 9.50 would come after 10 and be picked. As numbers only 450.00 and
    // 75.00 are greater.
    EXPECT_EQ(matching({{TermKind::greater, rent, "10", 0}}), "AnnEve");  // as numbers
    EXPECT_EQ(matching({{TermKind::less, rent, "9.5", 0}}), "Dan");
    EXPECT_EQ(matching({{TermKind::equal, rent, "9.50", 0}}), "Bob");
    EXPECT_EQ(matching({{TermKind::less, town, "Leeds", 0}}), "AnnEve");  // as text
    // Terms are in postfix order: a joining term takes as many results before it as its last
    // member says. The first term picks Ann and Eve, the second Bob, Dan and Eve, and both hold
    // for Eve alone.
    EXPECT_EQ(matching({{TermKind::contains, town, "bath", 0},
                        {TermKind::less, rent, "100", 0},
                        {TermKind::all, 0, nullptr, 2}}),
              "Eve");
    // The matches come in file order, not in the order of the terms that picked them.
    EXPECT_EQ(matching({{TermKind::equal, town, "York", 0},
                        {TermKind::equal, town, "Leeds", 0},
                        {TermKind::greater, rent, "400", 0},
                        {TermKind::any, 0, nullptr, 3}}),
              "AnnBobDan");
    EXPECT_EQ(matching({{TermKind::equal, town, "Nowhere", 0}}), "");
    // Deleted records shown when asked.
    table::View all = {&t_.table, nullptr, nullptr, false};
    EXPECT_EQ(walk(all), "AnnBobCatDanEve");
}

TEST_F(DbfTableFilter, TermsThatMakeNoConditionAreRefused) {
    const uint8_t town = field("TOWN");
    // In turn: a join with no result before it, two results left unjoined, a join of two with only
    // one before it, and field number 40 in a table of five fields.
    const std::vector<std::vector<Term>> bad = {
        {{TermKind::all, 0, nullptr, 1}},
        {{TermKind::equal, town, "Bath", 0}, {TermKind::equal, town, "York", 0}},
        {{TermKind::equal, town, "Bath", 0}, {TermKind::any, 0, nullptr, 2}},
        {{TermKind::equal, 40, "Bath", 0}},
    };
    for (const auto& terms : bad) {
        const table::Condition condition = {terms.data(), static_cast<uint8_t>(terms.size())};
        table::View view = {&t_.table, nullptr, &condition, true};
        EXPECT_EQ(table::firstRecord(view), TableError::badCondition);
    }
}

TEST_F(DbfTableFilter, SkipsStopAtTheEndsOfTheViewOnItsLastRecord) {
    const uint8_t town = field("TOWN");
    const Term terms[] = {{TermKind::contains, town, "a", 0}};  // Bath, Bath, Bathgate
    const table::Condition condition = {terms, 1};
    // Deleted records are shown here, so the matches are records 1, 3 and 5.
    table::View view = {&t_.table, nullptr, &condition, false};
    ASSERT_EQ(table::firstRecord(view), TableError::none);
    // From record 1 the skip passes 3 and reaches 5, then runs out: two of the five moves are made
    // and the table stays on 5.
    table::Moved moved = table::skipRecords(view, 5);
    EXPECT_EQ(moved.records, 2);
    EXPECT_EQ(t_.table.current, 5u);
    moved = table::skipRecords(view, -1);
    EXPECT_EQ(moved.records, -1);
    EXPECT_EQ(t_.table.current, 3u);
    moved = table::skipRecords(view, -9);
    EXPECT_EQ(moved.records, -1);
    EXPECT_EQ(t_.field("NAME"), "Ann");
}

// An order of the caller's (an index would be one): the records backwards.
table::OrderStep reverseFirst(void* context) {
    // An order answers with record numbers, and 0 means there is none, so an empty table gives 0
    // here without a special case.
    return {static_cast<Table*>(context)->recordCount, TableError::none};
}
table::OrderStep reverseLast(void*) {
    return {1, TableError::none};
}
table::OrderStep reverseNext(void* context, uint32_t record) {
    (void)context;
    // Backwards, the next record is the one numbered lower; after record 1 this gives 0, the end.
    return {record - 1, TableError::none};
}
table::OrderStep reversePrevious(void* context, uint32_t record) {
    const uint32_t count = static_cast<Table*>(context)->recordCount;
    // The last record of the file is the first of this order, so nothing comes before it and the
    // answer is 0.
    return {record < count ? record + 1 : 0, TableError::none};
}

TEST_F(DbfTableFilter, AnotherOrderIsWalkedAndFilteredTheSameWay) {
    const table::Order reverse = {&t_.table, reverseFirst, reverseLast, reverseNext,
                                  reversePrevious};
    const Term terms[] = {{TermKind::contains, field("TOWN"), "bath", 0}};
    const table::Condition condition = {terms, 1};
    table::View view = {&t_.table, &reverse, &condition, true};
    EXPECT_EQ(walk(view), "EveAnn");
    table::View file = {&t_.table, nullptr, nullptr, true};
    const table::Order order = table::fileOrder(t_.table);
    table::View same = {&t_.table, &order, nullptr, true};
    EXPECT_EQ(walk(file), walk(same));
}

}  // namespace
