// Indexes kept by a table: every append, replace, delete, recall and pack through the table's
// calls leaves each index in the order of the table's keys; a view walks the index order with a
// filter; two programs changing one table through their own handles keep one index whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pcscreen/table_index.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <tuple>

#include "table/table_file.h"
#include "tests/table_fixture.h"

namespace pcscreen::table_test {
namespace {

using table::IndexError;
using table::IndexFile;

std::string upper(std::string s) {
    for (char& c : s) {
        // toupper is defined only for values an unsigned char can hold, and a plain char above 127
        // may be negative.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string fieldOf(const Table& table, const char* name) {
    char text[256];
    EXPECT_EQ(table::getField(table, name, text, sizeof text), TableError::none) << name;
    return text;
}

// The table's records in the order of UPPER(NAME), and of RENT, read back from the file.
std::vector<uint32_t> sortedBy(Table& table, bool byName) {
    // Each key is rent, name and record number, with the part not sorted by held at 0 or "". Equal
    // keys therefore fall to the record number: ABBOTT3 in records 9 and 4 gives 4, 9, and the
    // indexes are held to that same order.
    std::vector<std::tuple<double, std::string, uint32_t>> keys;
    for (uint32_t n = 1; n <= table.recordCount; ++n) {
        // This moves the table off its current record, so a caller must go to its own record again
        // afterwards. Deleted records are read too, as the indexes keep them.
        EXPECT_EQ(table::goTo(table, n), TableError::none);
        std::string name = upper(fieldOf(table, "NAME"));
        double rent = std::strtod(fieldOf(table, "RENT").c_str(), nullptr);
        keys.emplace_back(byName ? 0 : rent, byName ? name : "", n);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<uint32_t> numbers;
    for (const auto& key : keys) {
        numbers.push_back(std::get<2>(key));
    }
    return numbers;
}

std::vector<uint32_t> walk(IndexFile& index) {
    std::vector<uint32_t> seen;
    // Runs on the index's order alone, with no view and so no filter: deleted records are in the
    // result too.
    for (bool on = index.order.first(); on; on = index.order.next()) {
        seen.push_back(index.order.recordNumber());
    }
    return seen;
}

// Opens the index, building it if need be, and returns the last count that progress was given. The
// count stays 0 when progress is not called, so 0 tells that the file was taken as it stood, and 6
// that six records were put in.
uint32_t opened(IndexFile& index, Table& table, const std::string& name, const char* expression) {
    uint32_t placed = 0;
    auto progress = [](void* c, uint32_t done, uint32_t) {
        *static_cast<uint32_t*>(c) = done;
    };
    EXPECT_EQ(table::openIndex(index, table, name.c_str(), expression, progress, &placed),
              IndexError::none);
    return placed;
}

class TableIndexes : public ::testing::Test {
protected:
    // Declared before the three names, which are made from it: members are initialised in the
    // order of their declaration.
    demo_test::DataDirectory data;
    std::string tableName = data.file("PEOPLE.DBF");
    std::string byName = data.file("BYNAME.NDX");
    std::string byRent = data.file("BYRENT.NDX");
};

TEST_F(TableIndexes, FollowEveryChangeOfTheTable) {
    OpenTable t;
    ASSERT_EQ(t.create(tableName, peopleFields()), TableError::none);
    IndexFile indexes[2];
    opened(indexes[0], t.table, byName, "UPPER(NAME)");
    opened(indexes[1], t.table, byRent, "RENT");
    table::TableIndexes kept;
    // The save, append and pack calls below are not handed kept, so the indexes must be tied to
    // the table here, before the first change. Delete and recall take kept as an argument.
    table::watchIndexes(kept, t.table, indexes, 2);

    // The seed is fixed, so a step that fails comes up again in the next run.
    std::mt19937 random(3);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Six names with ten digits make 60 spellings but only 50 keys, as abbott7 and Abbott7 are
    // both ABBOTT7. Equal keys come up often, which puts their order by record number to the test.
    static const char* names[] = {"abbott", "Baker", "carter", "Dunn", "ellis", "Abbott"};
    for (int step = 0; step < 400; ++step) {
        int what = pick(0, 99);
        std::string name = names[pick(0, 5)] + std::to_string(pick(0, 9));
        // The number of digits varies, so an index ordered by text would show: 9.5 is below 10.5
        // as a number but after it as text.
        std::string rent = std::to_string(pick(0, 9999)) + ".5";
        // Of 100 draws about 50 append, 20 change the name, 15 change the rent, 13 delete or
        // recall and 2 pack. An empty table must append, since pick(1, 0) would break the
        // distribution's rule that low is not above high.
        if (what < 50 || t.table.recordCount == 0) {
            appendPerson(t.table, name.c_str(), "Bath", rent.c_str());
        } else if (what < 98) {
            uint32_t n = static_cast<uint32_t>(pick(1, static_cast<int>(t.table.recordCount)));
            ASSERT_EQ(table::goTo(t.table, n), TableError::none);
            if (what < 85) {
                ASSERT_EQ(table::setField(t.table, what < 70 ? "NAME" : "RENT",
                                          what < 70 ? name.c_str() : rent.c_str()),
                          TableError::none);
                ASSERT_EQ(table::saveRecord(t.table), TableError::none);
            } else {
                ASSERT_EQ(table::isDeleted(t.table) ? table::recallRecord(t.table, kept)
                                                    : table::deleteRecord(t.table, kept),
                          TableError::none);
            }
        } else {
            // A pack takes out the deleted records and renumbers those behind them, so the indexes
            // must change in both their length and their record numbers.
            ASSERT_EQ(table::packTable(t.table), TableError::none);
        }
        // Checks at steps 0, 50 and so on to 350, and at the last; each check reads the whole
        // table twice.
        if (step % 50 == 0 || step == 399) {
            ASSERT_EQ(walk(indexes[0]), sortedBy(t.table, true)) << step;
            ASSERT_EQ(walk(indexes[1]), sortedBy(t.table, false)) << step;
        }
    }
    // Kept current, they are not built again at the next open.
    for (IndexFile& index : indexes) {
        ASSERT_EQ(table::closeIndexFile(index), IndexError::none);
    }
    EXPECT_EQ(opened(indexes[0], t.table, byName, "UPPER(NAME)"), 0u);
    EXPECT_EQ(walk(indexes[0]), sortedBy(t.table, true));
    table::closeIndexFile(indexes[0]);
    table::closeIndexFile(indexes[1]);
}

TEST_F(TableIndexes, AViewWalksTheIndexOrderWithItsFilter) {
    OpenTable t;
    ASSERT_EQ(t.create(tableName, peopleFields()), TableError::none);
    const char* people[][2] = {{"Dunn", "Bath"},  {"abbott", "Leeds"}, {"Carter", "Bath"},
                               {"baker", "Bath"}, {"Ellis", "Bath"},   {"Adams", "Bath"}};
    for (const auto& person : people) {
        appendPerson(t.table, person[0], person[1], "1");
    }
    // Ellis, the last in key order, is deleted, and abbott, the first, is of Leeds. With both ends
    // of the index hidden, firstRecord and lastRecord have to step past records that the view
    // leaves out.
    ASSERT_EQ(table::goTo(t.table, 5), TableError::none);
    ASSERT_EQ(table::deleteRecord(t.table), TableError::none);
    IndexFile index;
    EXPECT_EQ(opened(index, t.table, byName, "UPPER(NAME)"), 6u);
    table::Order order = table::indexOrder(index);
    const table::Term terms[] = {{table::TermKind::equal, 1, "Bath", 0}};
    table::Condition bath{terms, 1};
    // The view points to the table, the order and the condition, so all three must outlive it. The
    // last member leaves out deleted records: Ellis is of Bath and still not seen below.
    table::View view{&t.table, &order, &bath, true};

    std::vector<std::string> seen;
    ASSERT_EQ(table::firstRecord(view), TableError::none);
    do {
        seen.push_back(t.field("NAME"));
    } while (table::skipRecords(view, 1).records == 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Adams", "baker", "Carter", "Dunn"}));
    // The skip that ended the loop left the view on Dunn, so two back, past Carter, is baker.
    EXPECT_EQ(table::skipRecords(view, -2).records, -2);
    EXPECT_EQ(t.field("NAME"), "baker");
    ASSERT_EQ(table::lastRecord(view), TableError::none);
    EXPECT_EQ(t.field("NAME"), "Dunn");
    // The seek goes through the index itself, not the view. The short, lower-case "car" still
    // finds CARTER, record 3, while "Z" lies beyond ELLIS, the highest key, and gives end.
    EXPECT_EQ(table::seekIndex(index, "car"), table::SeekResult::found);
    EXPECT_EQ(index.order.recordNumber(), 3u);
    EXPECT_EQ(table::seekIndex(index, "Z"), table::SeekResult::end);
    table::closeIndexFile(index);
}

void setTime(const std::string& name, int secondsFromNow) {
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = ::time(nullptr) + secondsFromNow;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
}

// A delete or a recall told to the indexes leaves them newer than the table; one that is not
// leaves them older, and they are built again.
TEST_F(TableIndexes, ADeleteToldToTheIndexesKeepsThemCurrent) {
    OpenTable t;
    ASSERT_EQ(t.create(tableName, peopleFields()), TableError::none);
    appendPerson(t.table, "Dunn", "Bath", "1");
    appendPerson(t.table, "Adams", "Bath", "1");
    IndexFile index;
    opened(index, t.table, byName, "UPPER(NAME)");
    table::TableIndexes kept;
    table::watchIndexes(kept, t.table, &index, 1);
    for (bool told : {true, false}) {
        // Both files get the same time in the past, so whichever is written next is clearly the
        // newer, however coarse the file system's times are.
        setTime(tableName, -100);
        setTime(byName, -100);
        ASSERT_EQ(table::goTo(t.table, 1), TableError::none);
        ASSERT_EQ(told ? table::deleteRecord(t.table, kept) : table::deleteRecord(t.table),
                  TableError::none);
        ASSERT_EQ(told ? table::recallRecord(t.table, kept) : table::recallRecord(t.table),
                  TableError::none);
        table::closeIndexFile(index);
        // The delete and the recall cancel out, so the keys are the same in both rounds. Only the
        // files' times differ, and they make the round that was not told place its 2 records
        // again.
        EXPECT_EQ(opened(index, t.table, byName, "UPPER(NAME)"), told ? 0u : 2u);
        EXPECT_EQ(walk(index), (std::vector<uint32_t>{2, 1}));
    }
    table::closeIndexFile(index);
}

// Two programs on one table and its index, each with its own handles: what either appends or
// writes again is in the index that both see.
TEST_F(TableIndexes, TwoProgramsKeepOneIndexWhole) {
    OpenTable a, b;
    ASSERT_EQ(a.create(tableName, peopleFields()), TableError::none);
    appendPerson(a.table, "Middle", "Bath", "1");
    ASSERT_EQ(b.open(tableName), TableError::none);
    IndexFile ia, ib;
    opened(ia, a.table, byName, "UPPER(NAME)");
    opened(ib, b.table, byName, "UPPER(NAME)");
    table::TableIndexes keptA, keptB;
    table::watchIndexes(keptA, a.table, &ia, 1);
    table::watchIndexes(keptB, b.table, &ib, 1);

    std::mt19937 random(11);
    for (int step = 0; step < 300; ++step) {
        // The programs take turns, so each change meets an index that the other handle may have
        // altered since this one last used it.
        OpenTable& who = step % 2 == 0 ? a : b;
        // Appended: GCC 12 warns falsely (-Wrestrict) of a string put in front of a temporary.
        std::string name = std::string("N").append(std::to_string(random() % 1000));
        if (random() % 3 != 0) {
            appendPerson(who.table, name.c_str(), "Bath", "1");
        } else {
            // The other program may have appended since, so the count is read again before a
            // record is drawn from it. It is at least 1, because of Middle, and the remainder is
            // never taken by zero.
            ASSERT_EQ(table::readCount(who.table), TableError::none);
            uint32_t n = 1 + static_cast<uint32_t>(random() % who.table.recordCount);
            ASSERT_EQ(table::goTo(who.table, n), TableError::none);
            ASSERT_EQ(table::setField(who.table, "NAME", name.c_str()), TableError::none);
            ASSERT_EQ(table::saveRecord(who.table), TableError::none) << step;
        }
    }
    // The last step belongs to b, so a's count may be one short until it is read again.
    ASSERT_EQ(table::readCount(a.table), TableError::none);
    std::vector<uint32_t> expected = sortedBy(a.table, true);
    EXPECT_EQ(expected.size(), a.table.recordCount);
    EXPECT_EQ(walk(ia), expected);
    EXPECT_EQ(walk(ib), expected);
    table::closeIndexFile(ia);
    table::closeIndexFile(ib);
}

}  // namespace
}  // namespace pcscreen::table_test
