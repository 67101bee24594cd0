// The platform's files on the host: what is refused without being opened, new files made only
// where no file or link is, names found whatever their case, locks that two handles of one
// process contend for, and the fault injection that the table tests lean on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/files/file_faults.h"
#include "platform/files.h"
#include "tests/demo_data_dir.h"

namespace {

namespace platform = pcscreen::platform;
using pcscreen::demo_test::DataDirectory;
using platform::FileAccess;
using platform::FileError;

// Each name is tried twice, first opened and then created, so one table row pins both answers. The
// FIFO has no process at its other end, so an ordinary blocking open for reading or writing alone
// could wait forever.
TEST(HostFiles, SpecialFilesAndLinksAreRefusedWithoutWaiting) {
    DataDirectory dir;
    dir.write("T.DBF", "x");
    ASSERT_EQ(::mkfifo(dir.file("FIFO").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(dir.file("T.DBF").c_str(), dir.file("LINK").c_str()), 0);
    ASSERT_EQ(::symlink(dir.file("NOWHERE").c_str(), dir.file("DANGLING").c_str()), 0);
    struct Case {
        const char* name;
        FileError open;
        FileError create;
    };
    // Creating reports exists even for the dangling link, because the name itself is taken
    // although its target is not there. NODIR has no folder to hold a new file, so both calls
    // report missing.
    const Case cases[] = {
        {"FIFO", FileError::special, FileError::exists},
        {"LINK", FileError::special, FileError::exists},
        {"DANGLING", FileError::special, FileError::exists},
        {"T.DBF", FileError::none, FileError::exists},
        {"NONE", FileError::missing, FileError::none},
        {"NODIR/T.DBF", FileError::missing, FileError::missing},
        {"", FileError::denied, FileError::denied},
    };
    for (const Case& c : cases) {
        const std::string name = dir.file(c.name);
        // Opening has to come before creating: the create below makes NONE, and an open after it
        // would no longer report missing.
        const platform::FileOpened opened = platform::openFile(name.c_str(), FileAccess::readWrite);
        EXPECT_EQ(opened.error, c.open) << c.name;
        if (opened.error == FileError::none) {
            EXPECT_EQ(platform::closeFile(opened.handle), FileError::none);
        }
        const platform::FileOpened made = platform::createFile(name.c_str(), nullptr);
        EXPECT_EQ(made.error, c.create) << c.name;
        if (made.error == FileError::none) {
            EXPECT_EQ(platform::closeFile(made.handle), FileError::none);
        }
    }
    EXPECT_FALSE(dir.has("NOWHERE"));  // the dangling link's target was never made
}

TEST(HostFiles, ReadsWritesAndSizesAtOffsets) {
    DataDirectory dir;
    const std::string name = dir.file("T.DBF");
    const platform::FileOpened made = platform::createFile(name.c_str(), nullptr);
    ASSERT_EQ(made.error, FileError::none);
    // The write starts past the end of the empty file, so bytes 0 to 3 become a gap of zeros and
    // the size is 4 + 4 = 8.
    EXPECT_EQ(platform::writeFile(made.handle, 4, "abcd", 4), FileError::none);
    EXPECT_EQ(platform::fileSize(made.handle).count, 8u);
    char buffer[8] = {};
    // Eight bytes are asked for at offset 6 of an 8-byte file, so only the last two, "cd", are
    // left to read.
    const platform::FileCount got = platform::readFile(made.handle, 6, buffer, 8);
    EXPECT_EQ(got.count, 2u);  // fewer only at the end
    EXPECT_EQ(std::string(buffer, 2), "cd");
    // Cutting to 5 bytes keeps the four zeros of the gap and the "a" at offset 4.
    EXPECT_EQ(platform::resizeFile(made.handle, 5), FileError::none);
    EXPECT_EQ(platform::syncFile(made.handle), FileError::none);
    EXPECT_EQ(platform::closeFile(made.handle), FileError::none);
    // The length is given because a string built from the literal alone would end at its first
    // zero byte.
    EXPECT_EQ(dir.read("T.DBF"), std::string("\0\0\0\0a", 5));
}

TEST(HostFiles, ANewFileTakesTheModeOfTheOneItReplaces) {
    DataDirectory dir;
    dir.write("OLD", "old");
    ASSERT_EQ(::chmod(dir.file("OLD").c_str(), 0640), 0);
    const platform::FileOpened made =
        platform::createFile(dir.file("NEW").c_str(), dir.file("OLD").c_str());
    ASSERT_EQ(made.error, FileError::none);
    EXPECT_EQ(platform::closeFile(made.handle), FileError::none);
    // The rename lands on a name that exists and replaces it, so OLD ends up with the empty
    // contents of NEW and the mode NEW was created with.
    EXPECT_EQ(platform::renameFile(dir.file("NEW").c_str(), dir.file("OLD").c_str()),
              FileError::none);
    struct stat status;
    ASSERT_EQ(::stat(dir.file("OLD").c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.read("OLD"), "");
    EXPECT_FALSE(dir.has("NEW"));
}

TEST(HostFiles, NamesAreFoundWhateverTheirCase) {
    DataDirectory dir;
    dir.write("property.dbf", "");
    char found[300];
    // The result is the whole path with the name spelled as it is on disk, not as it was asked
    // for.
    EXPECT_EQ(platform::findName(dir.file("PROPERTY.DBF").c_str(), found, sizeof found),
              FileError::none);
    EXPECT_EQ(std::string(found), dir.file("property.dbf"));
    // On a miss the buffer still receives the path as asked.
    EXPECT_EQ(platform::findName(dir.file("LANDLORD.DBF").c_str(), found, sizeof found),
              FileError::missing);
    EXPECT_EQ(std::string(found), dir.file("LANDLORD.DBF"));
    // Four bytes cannot hold the path, and that is reported as failed, distinct from a name that
    // is missing.
    EXPECT_EQ(platform::findName(dir.file("LANDLORD.DBF").c_str(), found, 4), FileError::failed);
}

// Classic POSIX record locks belong to the process: two handles of one process would not conflict,
// and closing either would drop the locks of both. The expectations here need locks that belong to
// the handle.
TEST(HostFiles, TwoHandlesContendForARangeAndClosingOneFreesOnlyItsOwn) {
    DataDirectory dir;
    dir.write("T.DBF", "");
    const std::string name = dir.file("T.DBF");
    const auto a = platform::openFile(name.c_str(), FileAccess::readWrite);
    const auto b = platform::openFile(name.c_str(), FileAccess::readWrite);
    const auto c = platform::openFile(name.c_str(), FileAccess::read);
    ASSERT_EQ(c.error, FileError::none);
    const uint32_t far = 1000000000u;  // beyond the file's end
    // This covers far and far + 1, so the next lock overlaps its last byte and is refused, while
    // far + 2 just touches the range and is granted.
    EXPECT_EQ(platform::lockRange(a.handle, far, 2), FileError::none);
    EXPECT_EQ(platform::lockRange(b.handle, far + 1, 1), FileError::locked);
    EXPECT_EQ(platform::lockRange(b.handle, far + 2, 1), FileError::none);
    EXPECT_EQ(platform::lockRange(c.handle, far + 9, 1), FileError::none);  // shared: reading
    EXPECT_EQ(platform::lockRange(a.handle, far + 9, 1), FileError::locked);
    // Closing the reader frees far + 9 for a, while a's own lock at far must outlast that close,
    // which b's refused attempt then shows.
    EXPECT_EQ(platform::closeFile(c.handle), FileError::none);
    EXPECT_EQ(platform::lockRange(a.handle, far + 9, 1), FileError::none);
    EXPECT_EQ(platform::lockRange(b.handle, far, 1), FileError::locked);
    EXPECT_EQ(platform::unlockRange(a.handle, far, 2), FileError::none);
    EXPECT_EQ(platform::unlockRange(a.handle, far + 9, 1), FileError::none);
    EXPECT_EQ(platform::lockRange(b.handle, far, 1), FileError::none);
    platform::closeFile(a.handle);
    platform::closeFile(b.handle);
}

TEST(HostFiles, FaultsFailOneCallAloneOrEveryCallFromOne) {
    DataDirectory dir;
    const std::string name = dir.file("T.DBF");
    namespace files = pcscreen::files;
    // Calls are counted from 1 after the faults are set: the create is call 1, the first write is
    // call 2 and fails, and the second write is call 3 and succeeds.
    files::setFileFaults(files::FaultKind::alone, 2);
    const auto made = platform::createFile(name.c_str(), nullptr);
    EXPECT_EQ(platform::writeFile(made.handle, 0, "abcd", 4), FileError::failed);
    EXPECT_EQ(platform::writeFile(made.handle, 4, "efgh", 4), FileError::none);
    EXPECT_EQ(files::fileCallsMade(), 3);
    // Setting the faults again restarts the count, so the first sync passes as call 1, and both
    // the second sync and the close fail.
    files::setFileFaults(files::FaultKind::fromThere, 2);
    EXPECT_EQ(platform::syncFile(made.handle), FileError::none);
    EXPECT_EQ(platform::syncFile(made.handle), FileError::failed);
    EXPECT_EQ(platform::closeFile(made.handle), FileError::failed);
    files::setFileFaults(files::FaultKind::none, 0);
    // The failed write stored "ab" only. The next one began at offset 4, so bytes 2 and 3 read as
    // zeros.
    EXPECT_EQ(dir.read("T.DBF"), std::string("ab\0\0efgh", 8));  // half of the failed write
}

}  // namespace
