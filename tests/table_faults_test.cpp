// Every change to a table, cut short after each of its file calls (the calls from there on
// failing, as when the program stops) and with each call failing alone (the rest succeeding):
// the table stays whole, as it was or as the change made it, and a change said to be done is
// in the file.
#include <gtest/gtest.h>

#include <functional>

#include "host/files/file_faults.h"
#include "tests/table_fixture.h"

namespace {

using namespace pcscreen::table_test;
using pcscreen::demo_test::DataDirectory;
namespace table = pcscreen::table;
namespace files = pcscreen::files;

const char* const before = "Ann,*Bob,Cat,Dan";

struct Change {
    const char* what;
    std::function<TableError(Table&)> run;
    const char* after;
};

TableError rename3(Table& t) {
    const TableError error = table::goTo(t, 3);
    if (error != TableError::none) {
        return error;
    }
    EXPECT_EQ(table::setField(t, "NAME", "Cy"), TableError::none);
    return table::saveRecord(t);
}

TableError appendEve(Table& t) {
    table::blankRecord(t);
    EXPECT_EQ(table::setField(t, "NAME", "Eve"), TableError::none);
    return table::appendRecord(t);
}

TableError delete1(Table& t) {
    const TableError error = table::goTo(t, 1);
    return error != TableError::none ? error : table::deleteRecord(t);
}

const Change changes[] = {
    {"append", appendEve, "Ann,*Bob,Cat,Dan,Eve"},
    {"replace", rename3, "Ann,*Bob,Cy,Dan"},
    {"delete", delete1, "*Ann,*Bob,Cat,Dan"},
    {"pack", table::packTable, "Ann,Cat,Dan"},
};

void writeFixture(const DataDirectory& dir) {
    dir.write("T.DBF",
              tableBytes(0x03, peopleFields(),
                         {person("Ann", "Bath", "1.00"), person("Bob", "Leeds", "2.00", '*'),
                          person("Cat", "York", "3.00"), person("Dan", "Ely", "4.00")}));
}

// Whether a sync or close of the pack's new file came at call n, before any rename.
bool newFileSettledAt(long n) {
    for (long i = 1; i < n; ++i) {
        if (files::fileCallMade(i) == files::FileCall::rename) {
            return false;
        }
    }
    const files::FileCall call = files::fileCallMade(n);
    return call == files::FileCall::sync || call == files::FileCall::close;
}

TEST(DbfTableFaults, AChangeCutShortOrWithOneCallFailingLeavesTheTableWhole) {
    for (const Change& change : changes) {
        long calls = 0;
        {
            DataDirectory dir;
            writeFixture(dir);
            OpenTable t;
            ASSERT_EQ(t.open(dir.file("T.DBF")), TableError::none);
            files::setFileFaults(files::FaultKind::none, 0);
            ASSERT_EQ(change.run(t.table), TableError::none);
            calls = files::fileCallsMade();
            table::closeTable(t.table);
            ASSERT_EQ(names(dir.file("T.DBF")), change.after) << change.what;
        }
        for (const files::FaultKind kind : {files::FaultKind::alone, files::FaultKind::fromThere}) {
            for (long call = 1; call <= calls; ++call) {
                DataDirectory dir;
                writeFixture(dir);
                OpenTable t;
                ASSERT_EQ(t.open(dir.file("T.DBF")), TableError::none);
                files::setFileFaults(kind, call);
                const TableError error = change.run(t.table);
                const bool settling = kind == files::FaultKind::alone &&
                                      std::string(change.what) == "pack" && newFileSettledAt(call);
                // Calls whose failure loses nothing: a lock let go (closing the handle lets
                // it go at the latest), the old table's handle closed once a pack replaced it.
                const files::FileCall failing = files::fileCallMade(call);
                const bool harmless = failing == files::FileCall::unlock ||
                                      (failing == files::FileCall::close && !settling);
                files::setFileFaults(files::FaultKind::none, 0);
                table::closeTable(t.table);
                const std::string now = names(dir.file("T.DBF"));
                const std::string where =
                    std::string(change.what) + " with call " + std::to_string(call) +
                    (kind == files::FaultKind::alone ? " failing alone" : " and on failing");
                if (!harmless) {
                    EXPECT_NE(error, TableError::none) << where;
                }
                if (settling) {
                    // The new file may not be on the disk: it is never put in the table's place.
                    EXPECT_EQ(now, before) << where;
                    EXPECT_FALSE(dir.has("T.NEW")) << where;
                } else {
                    EXPECT_TRUE(now == before || now == change.after) << where << ": " << now;
                }
                if (error == TableError::none) {
                    EXPECT_EQ(now, change.after) << where;
                }
            }
        }
    }
}

TEST(DbfTableFaults, ANewTableIsMadeWholeOrNotAtAll) {
    long calls = 0;
    {
        DataDirectory dir;
        OpenTable t;
        files::setFileFaults(files::FaultKind::none, 0);
        ASSERT_EQ(t.create(dir.file("T.DBF"), peopleFields()), TableError::none);
        calls = files::fileCallsMade();
    }
    for (long call = 1; call <= calls; ++call) {
        DataDirectory dir;
        OpenTable t;
        files::setFileFaults(files::FaultKind::alone, call);
        const TableError error = t.create(dir.file("T.DBF"), peopleFields());
        const files::FileCall failing = files::fileCallMade(call);
        files::setFileFaults(files::FaultKind::none, 0);
        table::closeTable(t.table);
        if (failing == files::FileCall::sync || failing == files::FileCall::close) {
            // The new file may not be on the disk: never taken as made.
            EXPECT_NE(error, TableError::none) << call;
            EXPECT_FALSE(dir.has("T.DBF")) << call;
        }
        // Made whole and not opened again is the one failure that leaves it.
        EXPECT_TRUE(names(dir.file("T.DBF")) == "" ||
                    (error != TableError::none && !dir.has("T.DBF")))
            << call;
    }
}

}  // namespace
