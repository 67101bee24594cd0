// The demo's lists edited by the same key scripts on the virtual PC and as DEMO.COM under
// DOSBox: the same screens, and the same files on disk afterwards (but for the date of the last
// update, each machine's own). Needs DOSBox: fails, never skips, without it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_process.h"
#include "demo/app/lettings_tables.h"
#include "demo_data_dir.h"
#include "host/dosbox/demo_run.h"

namespace pcscreen {
namespace {

using cli_test::ProcessResult;
using cli_test::runPcscreen;
using demo_test::DataDirectory;

// One key script for the demo; the name becomes the end of the test's name, so it may hold only
// characters that GoogleTest accepts there.
struct RecordsRow {
    const char* name;
    const char* keys;
};

// The order matters: later tests take rows 0 and 2 by index, for a changed rent and a deleted
// landlord. New rows belong after those, or the indexes must change too.
const RecordsRow recordsRows[] = {
    {"RentChanged", "Enter,Enter,Down,Down,Down,Down,Down,Ctrl-Y,1,3,0,0,.,5,PgDn"},
    {"LettingAdded",
     "Down,Down,Down,Enter,Ins,t,5,0,1,3,Tab,p,1,0,0,2,Tab,M,s,Space,Q,.,Space,E,v,a,n,s,Tab,"
     "0,1,0,2,1,9,9,5,Tab,1,2,Enter"},
    {"LandlordDeleted", "Down,Enter,Down,Down,Del,Enter"},
    {"DeleteAsked", "Down,Enter,Down,Down,Del"},
    {"Found", "Down,Enter,p,e,n,Backspace,Backspace,M,r,Space,G"},
    {"LandlordPicked", "Enter,Enter,Down,Down,Down,Down,Down,Down,F2,Down,Down,Enter,PgDn"},
    {"DateRefused", "Down,Down,Down,Enter,Enter,Down,Down,Down,3,1,0,2,1,9,9,5,PgDn"},
    {"AgencyAddedThenDeleted",
     "Down,Down,Enter,Ins,a,1,3,Tab,N,e,w,Space,L,e,t,s,Tab,B,a,t,h,Tab,7,.,5,Enter,End,Del,y,"
     "Home"},
    {"HelpOverAForm", "Enter,Enter,F1"},
};

class DosboxDemoRecords : public testing::TestWithParam<RecordsRow> {};

TEST_P(DosboxDemoRecords, SameScreensAndFilesAsTheVirtualPc) {
    const RecordsRow& row = GetParam();
    // Each machine gets its own directory, so neither run can read or overwrite what the other
    // wrote.
    DataDirectory onPc, onDosbox;
    const ProcessResult pc =
        runPcscreen({"demo", "--data", onPc.path(), "--keys", row.keys, "--dump", "hex"});
    const ProcessResult dos = runPcscreen(
        {"demo", "--on", "dosbox", "--data", onDosbox.path(), "--keys", row.keys, "--dump", "hex"});
    ASSERT_EQ(pc.err, "");
    EXPECT_EQ(dos.err, pc.err);
    EXPECT_EQ(dos.status, pc.status);
    EXPECT_EQ(dos.out, pc.out);
    for (const char* name : dosbox::demoDataFiles) {
        SCOPED_TRACE(name);
        // A file may be missing, but then it must be missing on both sides; only files that both
        // runs left are compared.
        ASSERT_EQ(onDosbox.has(name), onPc.has(name));
        if (onPc.has(name)) {
            const std::string a = onPc.read(name);
            const std::string b = onDosbox.read(name);
            ASSERT_EQ(a.size(), b.size());
            EXPECT_EQ(b.substr(0, 1), a.substr(0, 1));
            // Bytes 1 to 3 of a DBF header hold the date of the last update, so byte 0 is compared
            // on its own and the rest from byte 4 on.
            EXPECT_EQ(b.substr(4), a.substr(4));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DosboxDemoRecords, testing::ValuesIn(recordsRows),
                         [](const testing::TestParamInfo<RecordsRow>& info) {
                             return std::string(info.param.name);
                         });

// A start that finds the files of an earlier run on the other machine reads them as they are.
TEST(DosboxDemoRecordsAcross, EachMachineReadsTheOthersFiles) {
    // One directory passes through both machines in turn: the virtual PC changes a rent, DOSBox
    // deletes a landlord from the files it finds, and the virtual PC then reads both results back.
    DataDirectory data;
    ASSERT_EQ(runPcscreen({"demo", "--data", data.path(), "--keys", recordsRows[0].keys}).status,
              0);
    const ProcessResult dos =
        runPcscreen({"demo", "--on", "dosbox", "--data", data.path(), "--keys",
                     "Down,Enter,Down,Down,Del,y", "--dump", "text"});
    ASSERT_EQ(dos.status, 0) << dos.err;
    const ProcessResult pc =
        runPcscreen({"demo", "--data", data.path(), "--keys", "Enter", "--dump", "text"});
    EXPECT_NE(pc.out.find("\u00A31300.50"), std::string::npos) << pc.out;
    const ProcessResult landlords =
        runPcscreen({"demo", "--data", data.path(), "--keys", "Down,Enter", "--dump", "text"});
    EXPECT_NE(landlords.out.find("Record 1 of 11"), std::string::npos) << landlords.out;
}

// What identifies a directory entry: a file replaced by a new one of the same name shows up as
// another inode, even when its contents are equal.
struct FileState {
    ino_t inode;
    mode_t mode;
    uid_t owner;
    std::string target;  // of a link
};

// Uses lstat, which describes a link itself and not the file it points to, so a link replaced by a
// plain file is noticed. The target stays empty for anything but a link.
FileState stateOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    std::error_code ignored;
    return {status.st_ino, status.st_mode, status.st_uid,
            S_ISLNK(status.st_mode) ? std::filesystem::read_symlink(path, ignored).string() : ""};
}

// Only what DEMO.COM changed comes back: a run that changes nothing leaves every file, link and
// special file as it was, and a change keeps the changed file's rights.
TEST(DosboxDemoRecordsAcross, OnlyTheFilesDemoComChangedAreWrittenAndKeepTheirRights) {
    DataDirectory data;
    // These two scripts leave the PROPERTY.DBF and LANDLORD.DBF that the steps below alter.
    for (const RecordsRow& row : {recordsRows[0], recordsRows[2]}) {
        ASSERT_EQ(runPcscreen({"demo", "--data", data.path(), "--keys", row.keys}).status, 0);
    }
    ASSERT_EQ(chmod(data.file("PROPERTY.DBF").c_str(), 0600), 0);
    std::filesystem::rename(data.file("LANDLORD.DBF"), data.file("landlords"));
    // The target is relative, so it is resolved in the data directory, where the real file now has
    // the name landlords.
    std::filesystem::create_symlink("landlords", data.file("LANDLORD.DBF"));
    // mkfifo fails if the name exists, so this also requires that the earlier runs left no
    // AGENCY.DBF.
    ASSERT_EQ(mkfifo(data.file("AGENCY.DBF").c_str(), 0640), 0);
    std::filesystem::create_directory(data.file("LETTING.NEW"));
    const char* const names[] = {"PROPERTY.DBF", "LANDLORD.DBF", "landlords", "AGENCY.DBF",
                                 "LETTING.NEW"};
    // Taken only after all the set-up above, so that any difference found later comes from the
    // DOSBox run.
    std::vector<FileState> before;
    for (const char* name : names) {
        before.push_back(stateOf(data.file(name)));
    }
    const std::string properties = data.read("PROPERTY.DBF");
    // These keys only open lists, page and go back; no record is edited.
    const ProcessResult looked = runPcscreen(
        {"demo", "--on", "dosbox", "--data", data.path(), "--keys", "Enter,PgDn,Esc,Down,Enter"});
    ASSERT_EQ(looked.status, 0) << looked.err;
    for (size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        const FileState after = stateOf(data.file(names[i]));
        EXPECT_EQ(after.inode, before[i].inode);
        EXPECT_EQ(after.mode, before[i].mode);
        EXPECT_EQ(after.target, before[i].target);
    }
    EXPECT_EQ(data.read("PROPERTY.DBF"), properties);
    EXPECT_FALSE(data.has("LETTING.DBF"));

    const ProcessResult changed =
        runPcscreen({"demo", "--on", "dosbox", "--data", data.path(), "--keys", "Enter,Del,Enter"});
    ASSERT_EQ(changed.status, 0) << changed.err;
    EXPECT_NE(data.read("PROPERTY.DBF"), properties);
    // The mask drops the file type bits of the mode: 0100600 for a plain file becomes 0600, the
    // rights set above.
    EXPECT_EQ(stateOf(data.file("PROPERTY.DBF")).mode & 07777, 0600u);
    EXPECT_EQ(stateOf(data.file("LANDLORD.DBF")).target, "landlords");
}

// The vectors are compared in order: first the file name of each list, then the new name of each
// list. A list added to demo::listLayouts therefore needs both its names in dosbox::demoDataFiles,
// at the matching places.
TEST(DosboxDemoRecordsAcross, TheRunnerHandsBackTheFilesTheListsHave) {
    std::vector<std::string> names;
    for (const demo::TableLayout& layout : demo::listLayouts) {
        names.push_back(layout.fileName);
    }
    for (const demo::TableLayout& layout : demo::listLayouts) {
        names.push_back(layout.newName);
    }
    EXPECT_EQ(std::vector<std::string>(std::begin(dosbox::demoDataFiles),
                                       std::end(dosbox::demoDataFiles)),
              names);
}

}  // namespace
}  // namespace pcscreen
