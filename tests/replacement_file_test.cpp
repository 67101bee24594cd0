// Reading and replacing a kept file with care: special files refused at once, a replacement
// made beside the old file with its rights and never through what stands at its name.
#include "host/process/replacement_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "as_unprivileged.h"
#include "demo_data_dir.h"

namespace pcscreen::process {
namespace {

using demo_test::DataDirectory;

// Exercises the reading and replacing of a kept file on real files in a temporary directory. Most
// tests go through replaceTable, which runs createReplacement, writeAll, syncAndClose and
// putInPlace in that order, and then compare content, mode, owner and group. statusOf uses lstat,
// so a link standing at a name is seen as a link and not as the file it leads to.
struct stat statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status;
}

TEST(RegularFileReading, SpecialFilesAreRefusedWithoutWaitingAndLinksAreFollowed) {
    DataDirectory data;
    data.write("table", "bytes");
    ASSERT_EQ(mkfifo(data.file("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(data.file("folder"));
    // A relative target is resolved from the link's own directory, so "table" means the file
    // beside it.
    std::filesystem::create_symlink("table", data.file("link"));
    std::filesystem::create_symlink("fifo", data.file("link to fifo"));
    const struct {
        std::string path;
        FileError error;
    } cases[] = {
        {data.file("table"), FileError::none},
        {data.file("link"), FileError::none},
        {data.file("fifo"), FileError::notRegular},  // no writer: a blocking open would wait
        {data.file("link to fifo"), FileError::notRegular},
        {data.file("folder"), FileError::notRegular},
        {"/dev/null", FileError::notRegular},
        {data.file("none"), FileError::missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const OpenedForFile opened = openRegularFile(c.path);
        EXPECT_EQ(opened.error, c.error);
        // Only a successful open hands over a descriptor to read and close.
        if (opened.error == FileError::none) {
            char bytes[8] = {};
            // The buffer holds 8 bytes and the file 5, so a result of 5 shows the whole file was
            // read from its start.
            EXPECT_EQ(read(opened.fd, bytes, sizeof bytes), 5);  // blocking again, and readable
            EXPECT_EQ(fcntl(opened.fd, F_GETFL) & O_NONBLOCK, 0);
            close(opened.fd);
        }
    }
}

// The replacement of data's "table" written and put in place; the error of its creation.
FileError replaceTable(const DataDirectory& data, const std::string& bytes) {
    // The new bytes go to a name of their own and are synced before putInPlace, so "table" keeps
    // its old content until the replacement is complete. The returned error covers creation alone;
    // a failure in a later step is recorded as a test failure.
    const OpenedForFile made = createReplacement(data.file("table.new"), data.file("table"));
    if (made.error != FileError::none) {
        return made.error;
    }
    EXPECT_TRUE(writeAll(made.fd, bytes.data(), bytes.size()));
    EXPECT_TRUE(syncAndClose(made.fd));
    EXPECT_TRUE(putInPlace(data.file("table.new"), data.file("table")));
    return FileError::none;
}

TEST(FileReplacement, KeepsTheOldFilesModeOwnerAndGroup) {
    for (const mode_t mode : {0600, 0400, 0640, 0755}) {
        SCOPED_TRACE(mode);
        DataDirectory data;
        data.write("table", "old");
        ASSERT_EQ(chmod(data.file("table").c_str(), mode), 0);
        // Only root may give a file to another user, so the owner and group are checked just in
        // that case. The two numbers differ, so swapped ids would show.
        const bool root = geteuid() == 0;
        if (root) {
            ASSERT_EQ(chown(data.file("table").c_str(), 1234, 4321), 0);
        }
        ASSERT_EQ(replaceTable(data, "new"), FileError::none);
        EXPECT_EQ(data.read("table"), "new");
        const struct stat status = statusOf(data.file("table"));
        // The mask removes the file type bits and keeps the permission, set-id and sticky bits.
        EXPECT_EQ(status.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(status.st_uid, 1234u);
            EXPECT_EQ(status.st_gid, 4321u);
        }
    }
}

TEST(FileReplacement, ANewFileGetsTheUmasksMode) {
    DataDirectory data;
    // The umask belongs to the whole process, so it is put back right after the call. The check
    // between is an EXPECT because a failing ASSERT would return before the restore. With no old
    // file to copy from, 0666 without the bits of 027 gives 0640.
    const mode_t mask = umask(027);
    EXPECT_EQ(replaceTable(data, "first"), FileError::none);
    umask(mask);
    EXPECT_EQ(statusOf(data.file("table")).st_mode & 07777, 0640u);
}

TEST(FileReplacement, WhatStandsAtTheNewNameIsSetAsideNotWrittenThrough) {
    DataDirectory data;
    data.write("table", "old");
    data.write("victim", "keep me");
    std::filesystem::create_symlink(data.file("victim"), data.file("table.new"));
    ASSERT_EQ(mkfifo(data.file("table.new.stale").c_str(), 0600), 0);  // an earlier one
    const OpenedForFile made = createReplacement(data.file("table.new"), data.file("table"));
    ASSERT_EQ(made.error, FileError::none);
    // The FIFO already holds ".stale", so the link moves on to ".stale2" and the earlier leftover
    // is kept.
    EXPECT_EQ(made.setAside, data.file("table.new.stale2"));
    EXPECT_TRUE(S_ISLNK(statusOf(data.file("table.new.stale2")).st_mode));
    EXPECT_TRUE(S_ISFIFO(statusOf(data.file("table.new.stale")).st_mode));
    ASSERT_TRUE(writeAll(made.fd, "new", 3));
    ASSERT_TRUE(syncAndClose(made.fd));
    ASSERT_TRUE(putInPlace(data.file("table.new"), data.file("table")));
    EXPECT_EQ(data.read("table"), "new");
    // Had the link at "table.new" been opened and followed, the new bytes would have landed in
    // this file.
    EXPECT_EQ(data.read("victim"), "keep me");
}

TEST(FileReplacement, ALinkAtTheOldNameIsReplacedAndItsTargetLeft) {
    DataDirectory data;
    data.write("elsewhere", "old");
    // With a usual umask of 022 a new file would get 0644, so finding 0600 at the end shows that
    // the mode was copied.
    ASSERT_EQ(chmod(data.file("elsewhere").c_str(), 0600), 0);
    std::filesystem::create_symlink("elsewhere", data.file("table"));
    ASSERT_EQ(replaceTable(data, "new"), FileError::none);
    EXPECT_EQ(data.read("elsewhere"), "old");
    const struct stat status = statusOf(data.file("table"));
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600u);  // the rights of what the link led to
}

TEST(FileReplacement, AnOldFileThatIsNoRegularFileIsRefused) {
    DataDirectory data;
    ASSERT_EQ(mkfifo(data.file("table").c_str(), 0600), 0);
    EXPECT_EQ(createReplacement(data.file("table.new"), data.file("table")).error,
              FileError::notRegular);
    // The refusal comes without leaving a new file behind.
    EXPECT_FALSE(data.has("table.new"));
}

TEST(FileReplacement, AFileTheUserMayNotWriteIsRefusedAndAnothersWritableOneLosesOnlyItsOwner) {
    if (const std::string why = test_user::cannotSwitch(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    DataDirectory data;
    // Making and replacing entries needs write permission on the directory. Without this the
    // unprivileged user would be denied in every case, whatever the file's own mode.
    ASSERT_EQ(chmod(data.path().c_str(), 0777), 0);
    const struct {
        mode_t mode;
        uid_t owner;
        gid_t group;
        int outcome;  // 0 replaced, 1 denied
    } cases[] = {
        {0600, test_user::nobody, test_user::nogroup, 0},
        {0400, test_user::nobody, test_user::nogroup, 1},
        {0644, 0, 0, 1},                   // another's, read-only to nobody
        {0664, 0, test_user::nogroup, 0},  // another's, writable by nobody's group
    };
    for (const auto& c : cases) {
        // The mode is printed in decimal, so 0600 appears as 384 and 0664 as 436.
        SCOPED_TRACE(std::to_string(c.mode) + " owned by " + std::to_string(c.owner));
        data.write("table", "old");
        ASSERT_EQ(chown(data.file("table").c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(data.file("table").c_str(), c.mode), 0);
        const int outcome = test_user::runAsNobody([&data] {
            const FileError error = replaceTable(data, "new");
            // A 2 stands for any other error and matches no case, so an unexpected failure is not
            // taken for a denial.
            return error == FileError::none ? 0 : error == FileError::denied ? 1 : 2;
        });
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(data.read("table"), c.outcome == 0 ? "new" : "old");
        // Holds for both outcomes: a replacement has moved to its final name, and a denied one
        // leaves nothing.
        EXPECT_FALSE(data.has("table.new"));
        const struct stat status = statusOf(data.file("table"));
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        EXPECT_EQ(status.st_gid, c.group);
        // An unprivileged process cannot give a file to another user. In the 0664 case the group
        // lets nobody write, so the new file keeps mode and group but changes owner from 0 to
        // nobody; a denied case keeps all three.
        EXPECT_EQ(status.st_uid, c.outcome == 0 ? test_user::nobody : c.owner);
        std::filesystem::remove(data.file("table"));
    }
}

}  // namespace
}  // namespace pcscreen::process
