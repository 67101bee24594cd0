// Several programs on one table: edits of different records both kept, an edit of a record that
// another changed meanwhile told rather than written over, a held lock answered at once, a pack
// refused while another has the table open, and two processes that append and count in one
// record at once without losing an update.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "tests/table_fixture.h"

namespace {

using namespace pcscreen::table_test;
using pcscreen::demo_test::DataDirectory;
namespace table = pcscreen::table;

// Record 1 is Ann of Bath and record 2 is Bob of Leeds; the tests go to them by these numbers.
void writeTwo(const DataDirectory& dir) {
    dir.write("T.DBF", tableBytes(0x03, peopleFields(),
                                  {person("Ann", "Bath", "1.00"), person("Bob", "Leeds", "2.00")}));
}

TEST(DbfTableUsers, EditsOfDifferentRecordsAreBothKept) {
    DataDirectory dir;
    writeTwo(dir);
    OpenTable a;
    OpenTable b;
    ASSERT_EQ(a.open(dir.file("T.DBF")), TableError::none);
    ASSERT_EQ(b.open(dir.file("T.DBF")), TableError::none);
    // Two handles in one process still count as two users, which lets a single test play both
    // programs.
    EXPECT_NE(a.table.userSlot, b.table.userSlot);
    // Both records are read before either is saved, so a save that wrote back more than its own
    // record would undo the other's edit.
    ASSERT_EQ(table::goTo(a.table, 1), TableError::none);
    ASSERT_EQ(table::goTo(b.table, 2), TableError::none);
    ASSERT_EQ(table::setField(a.table, "TOWN", "Hull"), TableError::none);
    ASSERT_EQ(table::setField(b.table, "TOWN", "Ely"), TableError::none);
    EXPECT_EQ(table::saveRecord(a.table), TableError::none);
    EXPECT_EQ(table::saveRecord(b.table), TableError::none);
    // A third handle reads the result from the file, not from the buffers of a or b.
    OpenTable check;
    ASSERT_EQ(check.open(dir.file("T.DBF"), table::TableAccess::read), TableError::none);
    ASSERT_EQ(table::goTo(check.table, 1), TableError::none);
    EXPECT_EQ(check.field("TOWN"), "Hull");
    ASSERT_EQ(table::goTo(check.table, 2), TableError::none);
    EXPECT_EQ(check.field("TOWN"), "Ely");
}

TEST(DbfTableUsers, AnEditOfARecordChangedMeanwhileIsToldWithBothVersions) {
    DataDirectory dir;
    writeTwo(dir);
    OpenTable a;
    OpenTable b;
    ASSERT_EQ(a.open(dir.file("T.DBF")), TableError::none);
    ASSERT_EQ(b.open(dir.file("T.DBF")), TableError::none);
    ASSERT_EQ(table::goTo(a.table, 1), TableError::none);
    ASSERT_EQ(table::goTo(b.table, 1), TableError::none);
    ASSERT_EQ(table::setField(a.table, "TOWN", "Hull"), TableError::none);
    ASSERT_EQ(table::setField(b.table, "TOWN", "Ely"), TableError::none);
    ASSERT_EQ(table::saveRecord(a.table), TableError::none);
    // Record 1 has held Hull since b read it as Bath, so the save is refused. It leaves b's edit
    // in the record buffer and puts the file's present version in asRead.
    EXPECT_EQ(table::saveRecord(b.table), TableError::changed);
    EXPECT_EQ(b.field("TOWN"), "Ely");  // mine, still in the buffer
    // A copy of the table whose record is pointed at asRead lets the same field call read their
    // version, while b's own record buffer stays as it is.
    Table theirs = b.table;
    theirs.buffers.record = b.table.buffers.asRead;
    EXPECT_EQ(OpenTable::fieldOf(theirs, "TOWN"), "Hull");
    EXPECT_EQ(names(dir.file("T.DBF")), "Ann,Bob");
    OpenTable check;
    ASSERT_EQ(check.open(dir.file("T.DBF"), table::TableAccess::read), TableError::none);
    ASSERT_EQ(table::goTo(check.table, 1), TableError::none);
    EXPECT_EQ(check.field("TOWN"), "Hull");
    // Mine, knowingly: written over theirs.
    EXPECT_EQ(table::saveRecord(b.table), TableError::none);
    // The record is read again, since check's buffer still holds Hull from before b's second save.
    // That save went through because asRead by then matched the file.
    ASSERT_EQ(table::goTo(check.table, 1), TableError::none);
    EXPECT_EQ(check.field("TOWN"), "Ely");
    // A deletion is a change too; theirs taken back leaves nothing to write.
    ASSERT_EQ(table::goTo(a.table, 1), TableError::none);
    // a read the record before this deletion, so its copy lacks the mark, and its save is refused
    // although no field in the file has changed.
    ASSERT_EQ(table::deleteRecord(b.table), TableError::none);
    ASSERT_EQ(table::setField(a.table, "NAME", "Anna"), TableError::none);
    EXPECT_EQ(table::saveRecord(a.table), TableError::changed);
    // Drops Anna and takes over the file's version whole, the deletion mark as well as the name.
    table::takeTheirs(a.table);
    EXPECT_TRUE(table::isDeleted(a.table));
    EXPECT_EQ(a.field("NAME"), "Ann");
}

TEST(DbfTableUsers, HeldLocksAreAnsweredAtOnceAndAPackWaitsForTheTableAlone) {
    DataDirectory dir;
    writeTwo(dir);
    OpenTable a;
    OpenTable b;
    ASSERT_EQ(a.open(dir.file("T.DBF")), TableError::none);
    ASSERT_EQ(b.open(dir.file("T.DBF"), table::TableAccess::read), TableError::none);
    // Even a user who only reads is enough to refuse the pack.
    EXPECT_EQ(table::packTable(a.table), TableError::inUse);
    // Another program in the middle of writing record 2, and of an append (docs/tables.md).
    const auto other = pcscreen::platform::openFile(dir.file("T.DBF").c_str(),
                                                    pcscreen::platform::FileAccess::readWrite);
    // A record's lock is one byte at 2000000256 plus its number, so record 2 has byte 2000000258;
    // an append locks byte 2000000000. A change to these places in the table code must be made
    // here too.
    ASSERT_EQ(pcscreen::platform::lockRange(other.handle, 2000000256u + 2, 1),
              pcscreen::platform::FileError::none);
    ASSERT_EQ(pcscreen::platform::lockRange(other.handle, 2000000000u, 1),
              pcscreen::platform::FileError::none);
    ASSERT_EQ(table::goTo(a.table, 2), TableError::none);
    // No field was set, yet the save still asks for the record's lock and reports it held. Record
    // 1, below, has a lock of its own and is saved.
    EXPECT_EQ(table::saveRecord(a.table), TableError::locked);
    EXPECT_EQ(table::deleteRecord(a.table), TableError::locked);
    ASSERT_EQ(table::goTo(a.table, 1), TableError::none);
    EXPECT_EQ(table::saveRecord(a.table), TableError::none);
    EXPECT_EQ(table::appendRecord(a.table), TableError::locked);
    // Closing the handle lets go of both its locks, so the same append now goes through.
    pcscreen::platform::closeFile(other.handle);
    EXPECT_EQ(table::appendRecord(a.table), TableError::none);
    table::closeTable(b.table);
    EXPECT_EQ(table::packTable(a.table), TableError::none);
}

// Each of two processes appends records and adds one to record 1's RENT as many times, going
// back for the record when it was changed or is being written; none of it is lost.
TEST(DbfTableUsers, TwoProcessesLoseNoUpdate) {
    DataDirectory dir;
    dir.write("T.DBF", tableBytes(0x03, peopleFields(), {person("Counter", "", "0.00")}));
    const int rounds = 60;
    std::vector<pid_t> children;
    for (const char* who : {"A", "B"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Opened after the fork, so each process has its own handle and its own locks, with
            // nothing shared through the parent.
            OpenTable t;
            bool fine = t.open(dir.file("T.DBF")) == TableError::none;
            for (int i = 0; i < rounds && fine; ++i) {
                TableError error = TableError::locked;
                while (error == TableError::locked) {
                    // The record is filled in again for each try, so an append never depends on
                    // what a refused one left in the buffer.
                    table::blankRecord(t.table);
                    table::setField(t.table, "NAME", who);
                    error = table::appendRecord(t.table);
                }
                fine = error == TableError::none;
                // Starts from changed so that the body runs at least once; any result other than
                // changed or locked ends the loop through fine, and the child exits with 1.
                for (error = TableError::changed; fine && error != TableError::none;) {
                    // Each try reads the record anew. If both processes read 5 and A saves 6, B is
                    // told changed, reads 6 and saves 7; adding to its old 5 would lose A's
                    // update.
                    fine = table::goTo(t.table, 1) == TableError::none;
                    const int count = std::stoi(t.field("RENT"));
                    table::setField(t.table, "RENT", std::to_string(count + 1).c_str());
                    error = table::saveRecord(t.table);
                    fine = fine && (error == TableError::none || error == TableError::changed ||
                                    error == TableError::locked);
                }
            }
            // Closed by hand, as _exit runs no destructors. That also keeps the child from
            // destroying its copy of dir, whose files the parent and the other child still use.
            table::closeTable(t.table);
            _exit(fine ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // The exit status means something only after a normal exit, so a child ended by a signal
        // fails here too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    OpenTable check;
    ASSERT_EQ(check.open(dir.file("T.DBF"), table::TableAccess::read), TableError::none);
    // The counter record and 60 appends from each process make 121, and RENT must have reached
    // 120.00.
    EXPECT_EQ(check.table.recordCount, 1u + 2 * rounds);
    ASSERT_EQ(table::goTo(check.table, 1), TableError::none);
    EXPECT_EQ(check.field("RENT"), std::to_string(2 * rounds) + ".00");
    int a = 0;
    // Record 1 is the counter, so the count of names starts at 2.
    for (uint32_t n = 2; n <= check.table.recordCount; ++n) {
        ASSERT_EQ(table::goTo(check.table, n), TableError::none);
        a += check.field("NAME") == "A" ? 1 : 0;
    }
    EXPECT_EQ(a, rounds);
}

}  // namespace
