// The demo's lists edited through key scripts on the virtual PC: a record changed, added,
// deleted and found, its checks, the pick list of landlords; the files afterwards read back equal
// to what the screens showed, and read again at the next start. Refused files are named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_process.h"
#include "demo/app/list_views.h"
#include "demo/host/demo_files.h"
#include "demo_data_dir.h"
#include "host/screen/cp437.h"

namespace pcscreen::demo {
namespace {

using cli_test::ProcessResult;
using cli_test::runPcscreen;
using demo_test::DataDirectory;

std::string utf8(const std::string& cp437) {
    std::string out;
    for (const unsigned char c : cp437) {
        const char32_t u = screen::cp437ToUnicode[c];
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | u >> 6);
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | u >> 12);
            out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

class DemoRecords : public ::testing::Test {
protected:
    void TearDown() override { setDemoDataDirectory("."); }

    std::vector<std::string> run(const std::string& keys) {
        const ProcessResult r =
            runPcscreen({"demo", "--data", data.path(), "--keys", keys, "--dump", "text"});
        EXPECT_EQ(r.status, 0) << r.err;
        return r.outLines();
    }

    // The lists as their files hold them, read in this process.
    void readFiles() {
        setDemoDataDirectory(data.path());
        for (uint8_t list = 0; list < listCount; ++list) {
            if (loadTable(lists[list]) == LoadOutcome::noFile) {
                fillFirstRecords(lists[list], list);
            }
        }
    }

    std::string field(uint8_t list, uint16_t record, uint8_t f) {
        char text[40];
        getField(*lists[list].layout, recordAt(lists[list], record), f, text, sizeof text);
        return text;
    }

    // Every browse row on the screen is the row of the file's record, in the file's order.
    void expectScreenShowsFile(const std::vector<std::string>& screen, uint8_t list,
                               uint16_t firstShown) {
        readFiles();
        ASSERT_EQ(screen.size(), 25u);
        for (uint16_t i = 0; i < 12 && firstShown + i < lists[list].count; ++i) {
            char row[80];
            rowText(list, static_cast<uint16_t>(firstShown + i), row, sizeof row);
            EXPECT_NE(screen[6 + i].find(utf8(row)), std::string::npos)
                << "row " << 6 + i << ": " << screen[6 + i] << "\nfile: " << row;
        }
    }

    DataDirectory data;
};

bool has(const std::vector<std::string>& screen, int row, const std::string& text) {
    return screen.at(static_cast<size_t>(row)).find(text) != std::string::npos;
}

TEST_F(DemoRecords, ARentChangedIsInTheFileAndAtTheNextStart) {
    const std::string enterRent = "Enter,Enter,Down,Down,Down,Down,Down,Ctrl-Y,1,3,0,0,.,5,PgDn";
    const std::vector<std::string> screen = run(enterRent);
    EXPECT_TRUE(has(screen, 6, "P1001  14 Alma Road")) << screen[6];
    EXPECT_TRUE(has(screen, 6, "\u00A31300.50")) << screen[6];
    expectScreenShowsFile(screen, properties, 0);
    EXPECT_EQ(field(properties, 0, 5), "1300.50");
    EXPECT_EQ(data.read("PROPERTY.DBF").substr(0, 1), "\x03");
    EXPECT_FALSE(data.has("LANDLORD.DBF")) << "only the list that changed is saved";
    const std::vector<std::string> again = run("Enter");
    EXPECT_TRUE(has(again, 6, "\u00A31300.50")) << again[6];
}

TEST_F(DemoRecords, ALettingAddedGoesAtTheEndWithItsDate) {
    const std::string keys =
        "Down,Down,Down,Enter,Ins,t,5,0,1,3,Tab,p,1,0,0,2,Tab,M,s,Space,Q,.,Space,E,v,a,n,s,Tab,"
        "0,1,0,2,1,9,9,5,Tab,1,2,Enter";
    const std::vector<std::string> screen = run(keys);
    EXPECT_TRUE(has(screen, 19, "Record 13 of 13")) << screen[19];
    EXPECT_TRUE(has(screen, 17, "T5013  P1002     Ms Q. Evans           01/02/1995      12"))
        << screen[17];
    expectScreenShowsFile(screen, lettings, 1);
    ASSERT_EQ(lists[lettings].count, 13);
    EXPECT_EQ(field(lettings, 12, 3), "19950201");
}

TEST_F(DemoRecords, ALandlordDeletedAfterTheQuestion) {
    std::vector<std::string> kept = run("Down,Enter,Down,Down,Del,Esc");
    EXPECT_TRUE(has(kept, 8, "L003   Harbourside")) << kept[8];
    kept = run("Down,Enter,Down,Down,Del,n");
    EXPECT_TRUE(has(kept, 8, "L003   Harbourside")) << kept[8];
    EXPECT_FALSE(data.has("LANDLORD.DBF"));

    const std::vector<std::string> asked = run("Down,Enter,Down,Down,Del");
    EXPECT_TRUE(has(asked, 11, "Delete landlord L003?")) << asked[11];
    const std::vector<std::string> screen = run("Down,Enter,Down,Down,Del,Enter");
    EXPECT_TRUE(has(screen, 8, "L004   Ms J. Penrose")) << screen[8];
    EXPECT_TRUE(has(screen, 19, "Record 3 of 11")) << screen[19];
    expectScreenShowsFile(screen, landlords, 0);
    EXPECT_EQ(lists[landlords].count, 11);
}

TEST_F(DemoRecords, TypingFindsTheFirstRecordWithAWordSoBegun) {
    struct Case {
        const char* keys;
        const char* place;
        const char* find;
    };
    const Case cases[] = {
        {"Down,Enter,p,e,n", "Record 4 of 12", "Find: pen"},
        {"Down,Enter,M,r,Space,G", "Record 10 of 12", "Find: Mr G"},
        {"Down,Enter,p,e,n,z", "Record 4 of 12", "Find: pen "},  // z matches none: dropped
        {"Down,Enter,p,e,n,Backspace,Backspace", "Record 4 of 12", "Find: p "},
        {"Down,Enter,0,1,2,2,5", "Record 4 of 12", "Find: 01225"},
        {"Enter,b,s,3,7", "Record 1 of 12", "Find: b"},  // postcodes are not in the rows
        {"Enter,y,a,t,e", "Record 10 of 12", "Find: yate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::vector<std::string> screen = run(c.keys);
        EXPECT_TRUE(has(screen, 19, c.place)) << screen[19];
        EXPECT_TRUE(has(screen, 19, c.find)) << screen[19];
    }
    const std::vector<std::string> moved = run("Down,Enter,p,e,n,Down");
    EXPECT_TRUE(has(moved, 19, "Record 5 of 12")) << moved[19];
    EXPECT_FALSE(has(moved, 19, "Find:")) << "a move ends the search";
}

TEST_F(DemoRecords, AFormKeepsItsRecordUntilEveryFieldPasses) {
    struct Case {
        const char* keys;
        const char* message;
    };
    const Case cases[] = {
        // 31 February
        {"Down,Down,Down,Enter,Enter,Down,Down,Down,3,1,0,2,1,9,9,5,PgDn", "A date as DD/MM/YYYY."},
        {"Enter,Enter,Down,Down,Down,Ctrl-Y,B,S,6,PgDn", "A postcode such as BS6 5AB."},
        {"Enter,Enter,Down,Down,Down,Down,Down,Ctrl-Y,9,.,9,9,9,PgDn",
         "The rent in pounds and pence"},
        {"Enter,Ins,PgDn", "A code that no other record"},
        {"Enter,Ins,p,1,0,0,2,PgDn", "A code that no other record"},  // P1002 is taken
        {"Down,Down,Enter,Enter,Down,Down,Down,Ctrl-Y,1,0,0,PgDn", "Commission in per cent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::vector<std::string> screen = run(c.keys);
        bool shown = false;
        for (const std::string& row : screen) {
            shown = shown || row.find(c.message) != std::string::npos;
        }
        EXPECT_TRUE(shown);
        EXPECT_FALSE(data.has("PROPERTY.DBF") || data.has("LETTING.DBF") || data.has("AGENCY.DBF"));
    }
    // Esc leaves the record as it was, and nothing is saved.
    run("Enter,Enter,Down,Ctrl-Y,x,Esc");
    EXPECT_FALSE(data.has("PROPERTY.DBF"));
}

TEST_F(DemoRecords, ALandlordIsChosenFromTheList) {
    // F2 in the landlord field, the bar down two, Enter; then an unknown code opens the list too.
    const std::string f2 = "Enter,Enter,Down,Down,Down,Down,Down,Down,F2,Down,Down,Enter,PgDn";
    run(f2);
    readFiles();
    EXPECT_EQ(field(properties, 0, 6), "L003");
    const std::vector<std::string> listed =
        run("Enter,Enter,Down,Down,Down,Down,Down,Down,Ctrl-Y,L,9,9,9,Enter");
    EXPECT_TRUE(has(listed, 6, " Landlords ")) << listed[6];
    EXPECT_TRUE(has(listed, 7, "L001   Mrs A. Whitfield")) << listed[7];
}

TEST_F(DemoRecords, AFileThatIsNotATableIsNamedAndLeftAlone) {
    const std::string letter = "Dear Mrs Whitfield,\r\nThe rent for November...\r\n";
    data.write("LANDLORD.DBF", letter);
    const std::vector<std::string> screen = run("");
    bool named = false;
    for (const std::string& row : screen) {
        named =
            named || row.find("LANDLORD.DBF is damaged or not a table file") != std::string::npos;
    }
    EXPECT_TRUE(named);
    const std::vector<std::string> deleting = run("Esc,Down,Enter,Del,x,Ins,x");
    EXPECT_TRUE(has(deleting, 19, "No records")) << deleting[19];
    EXPECT_EQ(data.read("LANDLORD.DBF"), letter);
    // The message over the list laid out again as the screen changes size under it.
    EXPECT_EQ(run("x,Down,Enter,Del,Resize:100x30"), run("Resize:100x30,x,Down,Enter,Del"));
    // The other lists go on as before.
    run("Esc,Enter,Del,Enter");
    readFiles();
    EXPECT_EQ(lists[properties].count, 11);
    EXPECT_EQ(data.read("LANDLORD.DBF"), letter);
}

// A FIFO under any of the lists' names is never opened, so the demo answers and ends: one
// standing for a list's file is named and the list not saved, one standing for a save's new
// file is set aside by the save.
TEST_F(DemoRecords, AFifoInAnyFilesPlaceIsNamedOrSetAsideAndNothingHangs) {
    const char* const names[] = {"PROPERTY.DBF", "LANDLORD.DBF", "AGENCY.DBF", "LETTING.DBF",
                                 "PROPERTY.NEW", "LANDLORD.NEW", "AGENCY.NEW", "LETTING.NEW"};
    for (const std::string name : names) {
        SCOPED_TRACE(name);
        DataDirectory here;
        ASSERT_EQ(mkfifo(here.file(name).c_str(), 0600), 0);
        const bool listsFile = name.ends_with(".DBF");
        const ProcessResult r = runPcscreen({"demo", "--data", here.path(), "--keys",
                                             listsFile ? "" : "Enter,Del,Enter", "--dump", "text"});
        EXPECT_EQ(r.status, 0) << r.err;
        if (listsFile) {
            EXPECT_NE(r.out.find(name + " could not be read"), std::string::npos) << r.out;
        }
        // The property list was saved past its new file's FIFO, which went aside.
        const std::string now = name == "PROPERTY.NEW" ? name + ".stale" : name;
        struct stat status {};
        EXPECT_EQ(lstat(here.file(now).c_str(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
        if (!listsFile) {
            EXPECT_TRUE(std::filesystem::is_regular_file(here.file("PROPERTY.DBF")));
        }
    }
}

TEST_F(DemoRecords, DataMustBeADirectory) {
    for (const std::string& bad :
         {std::string("/nonexistent/pcscreen"), data.file("none"), std::string("")}) {
        const ProcessResult r = runPcscreen({"demo", "--data", bad, "--keys", ""});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find("--data"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace pcscreen::demo
