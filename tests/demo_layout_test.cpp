// The demo lays out from the library's geometry: boxes centred on any size from 80x24 up, the
// status line on the last row, the idle clock at its right end beside the hints, never over
// them; and its hints say what examples/welcome.prg says.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli_process.h"
#include "utf8_columns.h"

namespace pcscreen {
namespace {

using testing::columnOf;

std::vector<std::string> demoScreen(const std::string& keys) {
    const cli_test::ProcessResult r =
        cli_test::runPcscreen({"demo", "--keys", keys, "--dump", "text"});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.outLines();
}

TEST(DemoLayout, BoxesAreCentredAndTheStatusLineIsLast) {
    struct Case {
        const char* keys;
        int columns, rows;
        bool browse;
    };
    // Resizing comes before the browse box opens in some cases and after it in another, so a box
    // that is already open must be laid out again too.
    const Case cases[] = {
        {"", 80, 25, false},
        {"Resize:80x24", 80, 24, false},
        {"Resize:120x40", 120, 40, false},
        {"Resize:100x30,Down,Enter", 100, 30, true},
        {"Down,Enter,Resize:80x24", 80, 24, true},
        {"Resize:255x64,Down,Enter", 255, 64, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::vector<std::string> s = demoScreen(c.keys);
        // Must stop the test on a mismatch, as the rows below are indexed from c.rows.
        ASSERT_EQ(s.size(), static_cast<size_t>(c.rows));
        if (c.browse) {
            // The browse box is 68 columns by 18 rows, and halves round down: 80x24 puts its
            // corner at row 3, column 6, and 255x64 at row 23, column 93.
            const int top = (c.rows - 18) / 2;
            EXPECT_EQ(columnOf(s[top], "\u250C"), (c.columns - 68) / 2) << s[top];
            EXPECT_NE(s[top].find(" Landlords "), std::string::npos);
            EXPECT_NE(s[top + 3].find("L001"), std::string::npos) << s[top + 3];
            EXPECT_NE(s[c.rows - 1].find("Esc Back  Alt-C Abort"), std::string::npos);
        } else {
            // The menu box is 24 columns by 10 rows; on 80x25 its corner is at row 7, column 28.
            const int top = (c.rows - 10) / 2;
            // Compared as a screen column, since box characters take three bytes each in UTF-8 and
            // a byte position would not match.
            EXPECT_EQ(columnOf(s[top], "\u2554"), (c.columns - 24) / 2) << s[top];
            EXPECT_NE(s[top + 2].find("Properties"), std::string::npos);
            EXPECT_NE(s[c.rows - 1].find("Esc Quit  Alt-C Abort"), std::string::npos);
        }
    }
}

// Every layer laid out again after a resize: the screen is the one the same keys give at the new
// size from the start, while the layer is open and after it closes.
TEST(DemoLayout, AResizeWhileALayerIsOpenIsAsTheNewSizeFromTheStart) {
    const std::string toLandlord = "Enter,Enter,Down,Down,Down,Down,Down,Down";
    const std::string layers[] = {
        "Enter,Enter",             // a form
        "Down,Enter,Ins",          // a new record's form
        "Enter,Ins,PgDn",          // a form with a check's message
        "Down,Enter,Down,Del",     // the delete question
        toLandlord + ",F2",        // a pick list over a form
        "F1",                      // help over the menu
        "Down,Enter,F1",           // help over a browse
        "Enter,Enter,F1",          // help over a form
        "Down,Enter,Down,Del,F1",  // help over the question
        toLandlord + ",F2,F1",     // help over a pick list over a form
    };
    for (const std::string& keys : layers) {
        for (const char* after : {"", ",Esc", ",Esc,Esc"}) {
            const std::string wanted = "Resize:100x30," + keys + after;
            SCOPED_TRACE(wanted);
            EXPECT_EQ(demoScreen(keys + ",Resize:100x30" + after), demoScreen(wanted));
        }
    }
}

TEST(DemoLayout, TheClockStandsBesideTheHints) {
    for (const char* keys : {"Wait:5", "Down,Enter,Wait:5", "Resize:80x24,Down,Enter,Wait:5"}) {
        SCOPED_TRACE(keys);
        const std::vector<std::string> s = demoScreen(keys);
        const std::string& status = s.back();
        // The last digit of the seconds is left out, so the check does not depend on the exact
        // second. All three cases are 80 columns wide, which is why one column serves them all.
        EXPECT_EQ(columnOf(status, " 09:00:0"), 70) << status;
        EXPECT_NE(status.find("F1 Help"), std::string::npos) << status;
        EXPECT_NE(status.find("Alt-C Abort"), std::string::npos) << status;
    }
}

TEST(DemoLayout, TheHintsSayWhatWelcomeSays) {
    // If the file cannot be opened the text is empty and the search below fails, so a moved
    // example is noticed.
    std::ifstream in(PCSCREEN_SOURCE_DIR "/examples/welcome.prg");
    const std::string welcome{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(welcome.find("Alt-C Abort"), std::string::npos);
    // Looks for the same words in the script's source and on the demo's last row, so changing the
    // hint in one place alone fails the test.
    EXPECT_NE(demoScreen("").back().find("Alt-C Abort"), std::string::npos);
}

}  // namespace
}  // namespace pcscreen
