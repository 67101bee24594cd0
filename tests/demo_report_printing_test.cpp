// The demo's reports as printed: a text file that holds what the viewer shows, a PDF, the
// printer through lp (started with its arguments, no shell), and Esc in the middle of a long
// report leaving no file, or the one that was there as it was.
#include <pcscreen/key_codes.h>
#include <pcscreen/text_viewer.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "demo/app/reports/reports_screen.h"
#include "demo/host/report_printer.h"
#include "host/sample/sample_tables.h"
#include "tests/demo_reports_fixture.h"
#include "tests/toolkit_fixture.h"
#include "tests/toolkit_resize_script.h"

namespace pcscreen::demo_test {
namespace {

// Nothing waiting for reads, then Esc.
struct EscAfter {
    // Counts down at each read: with 3, two reads give an empty event and the third gives Esc. A
    // start of -1 moves away from 0, so Esc doesn't come.
    int reads;
    // The source holds a pointer to this object, so the object must stay alive and in place as
    // long as a screen reads from it.
    InputSource source() {
        return {[](void* context) {
                    auto& self = *static_cast<EscAfter*>(context);
                    Event e;
                    // Equal to 0, not below it, so that Esc is given once; a further read takes
                    // the count to -1, which a test can see.
                    if (--self.reads == 0) {
                        e.kind = EventKind::key;
                        e.key = 27;
                    }
                    return e;
                },
                this};
    }
};

// Prints through the same screen and request settings that the demo's report screen uses, with a
// fixed date and an input that gives no key. A test first fills the directory with sample tables,
// then calls print() or runs the whole screen, after changing the input or printer if it needs to.
class DemoReportPrinting : public testing_support::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Kept as a member because the screen and the request hold bare pointers to its
        // characters; changing it after this would leave both pointing at old text.
        prefix = data.path() + "/";
        screen.directory = prefix.c_str();
        screen.today = {2024, 2, 15};
        // Takes the page length as it is now, so a test that changes the length or the PATH has to
        // make the printer again.
        screen.printer = demo::hostReportPrinter(screen.pageLength);
        screen.input = never.source();
        request.today = screen.today;
        request.directory = prefix.c_str();
    }

    // Gives back the outcome and keeps the message in told for the test's failure text. The buffer
    // starts zeroed, so told is empty when no message was written.
    demo::PrintOutcome print(demo::PrintTarget target, const std::string& name) {
        char message[160] = {};
        const demo::PrintOutcome outcome =
            demo::printReport(screen, request, target, name.c_str(), message, sizeof message);
        told = message;
        return outcome;
    }

    DataDirectory data;
    std::string prefix;
    EscAfter never{-1};
    demo::ReportsScreen screen;
    demo::ReportRequest request;
    std::string told;
};

TEST_F(DemoReportPrinting, ATextFileHoldsWhatTheViewerShows) {
    // writeSampleTables answers with an error text, and an empty one means the tables were
    // written.
    ASSERT_EQ(sample::writeSampleTables(data.path(), 100), "");
    ASSERT_EQ(print(demo::PrintTarget::textFile, data.file("roll.txt")),
              demo::PrintOutcome::printed)
        << told;
    const std::string printed = data.read("roll.txt");
    std::string viewed;
    size_t lines = 0;
    // Each line ends in a newline, so the number of newlines is the number of lines, and their
    // indexes run from 0 to lines - 1.
    for (size_t at = printed.find('\n'); at != std::string::npos; at = printed.find('\n', at + 1)) {
        ++lines;
    }
    ASSERT_GT(lines, 60u) << "more than a page, and more than the viewer holds at once";
    // Read from the end back, so that the viewer's window of lines moves as it does for PgUp.
    std::vector<std::string> byIndex(lines);
    // The test comes before the decrement, so the body sees lines - 1 down to 0 and the unsigned
    // index isn't used after it wraps.
    for (size_t i = lines; i-- > 0;) {
        char text[256];
        demo::reportViewerLine(request, static_cast<uint16_t>(i), text, sizeof text);
        byIndex[i] = text;
    }
    // The lines were fetched backwards but stored by index, so joining them forwards gives the
    // order of the file.
    for (const std::string& line : byIndex) {
        viewed += line + "\n";
    }
    EXPECT_EQ(viewed, printed);
    // And on the screen, the viewer's rows are the file's first lines.
    ScreenCell cells[4096];
    TextViewer viewer;
    // A lambda without captures, as the viewer takes a plain function; the request reaches it
    // through context.
    viewer.line = [](void* context, uint16_t index, char* buffer, uint16_t size) {
        demo::reportViewerLine(*static_cast<demo::ReportRequest*>(context), index, buffer, size);
    };
    viewer.context = &request;
    viewer.lineCount = static_cast<uint16_t>(lines);
    viewer.buffer = cells;
    viewer.bufferCells = textViewerCells(viewer);
    drawTextViewer(viewer);
    const std::vector<std::string> rows = trimmedRows(viewer.top + 1, 3);
    // Only the first 20 characters are looked for, and anywhere in the row, so a border before the
    // text or a cut at the right edge doesn't matter.
    EXPECT_NE(rows[0].find(byIndex[0].substr(0, 20)), std::string::npos) << rows[0];
    EXPECT_NE(rows[2].find(byIndex[2].substr(0, 20)), std::string::npos) << rows[2];
}

TEST_F(DemoReportPrinting, EscInTheMiddleOfALongReportLeavesNoFile) {
    ASSERT_EQ(sample::writeSampleTables(data.path(), 600), "");
    // With 600 properties the report is still running at its 300th read of the input, where the
    // Esc comes.
    EscAfter esc{300};
    screen.input = esc.source();
    EXPECT_EQ(print(demo::PrintTarget::textFile, data.file("roll.txt")),
              demo::PrintOutcome::stopped);
    EXPECT_EQ(esc.reads, 0) << "it was stopped by the Esc, and read nothing after it";
    EXPECT_FALSE(data.has("roll.txt"));
    data.write("old.pdf", "last week's");
    // A new counter, because the first has reached 0 and would only go further below it.
    EscAfter again{300};
    screen.input = again.source();
    EXPECT_EQ(print(demo::PrintTarget::pdfFile, data.file("old.pdf")), demo::PrintOutcome::stopped);
    EXPECT_EQ(data.read("old.pdf"), "last week's");
    // Lists what is in the directory: four tables, two indexes and old.pdf make seven, so a
    // part-written file left under another name would make eight.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        left.push_back(entry.path().filename());
    }
    EXPECT_EQ(left.size(), 4u + 2u + 1u) << "the tables, the rent roll's indexes, old.pdf";
}

TEST_F(DemoReportPrinting, APdfIsWrittenWholeAndThePrinterGetsItsFileFromLp) {
    ASSERT_EQ(sample::writeSampleTables(data.path(), 100), "");
    // 100 properties and two closing lines make 102 lines of body; a page of 60 with 4 header
    // lines holds 56, hence the two pages looked for below.
    ASSERT_EQ(print(demo::PrintTarget::pdfFile, data.file("roll.pdf")), demo::PrintOutcome::printed)
        << told;
    const std::string pdf = data.read("roll.pdf");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos) << "two pages of 60 lines";
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);

    // A stand-in lp on the PATH that keeps its arguments and the file it was given.
    const std::string bin = data.file("bin");
    std::filesystem::create_directory(bin);
    // The script writes the number of its arguments to lp.args and copies the file named by the
    // first to lp.out, so the test can see both after lp has ended.
    data.write("bin/lp", "#!/bin/sh\necho \"$#\" > \"" + data.file("lp.args") +
                             "\"\ncat \"$1\" > \"" + data.file("lp.out") + "\"\n");
    std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
    // Copied before the change, because setenv alters the environment of the whole process and
    // later tests need the old value back.
    const std::string path = std::getenv("PATH");
    // The directory goes in front, so this lp is found before one installed on the machine.
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    // Made again now that the PATH leads to the script; the one from SetUp was made under the old
    // PATH.
    screen.printer = demo::hostReportPrinter(screen.pageLength);
    EXPECT_TRUE(screen.printer.printer);
    EXPECT_EQ(print(demo::PrintTarget::printer, ""), demo::PrintOutcome::printed) << told;
    // The same request as a text file is the measure of what lp was given.
    ASSERT_EQ(print(demo::PrintTarget::textFile, data.file("roll.txt")),
              demo::PrintOutcome::printed);
    EXPECT_EQ(data.read("lp.out"), data.read("roll.txt"));
    EXPECT_EQ(data.read("lp.args"), "1\n");
    // An lp that refuses: its exit status must turn into a failed outcome and appear in the
    // message.
    data.write("bin/lp", "#!/bin/sh\nexit 3\n");
    EXPECT_EQ(print(demo::PrintTarget::printer, ""), demo::PrintOutcome::failed);
    EXPECT_EQ(told, "lp refused the printout (status 3)");
    setenv("PATH", path.c_str(), 1);
}

// Through the screen as a user goes: the report chosen and its filters taken as they stand, the
// viewer on it, F2, a text file under the name offered.
TEST_F(DemoReportPrinting, TheReportsScreenShowsAReportAndPrintsWhatItShows) {
    ASSERT_EQ(sample::writeSampleTables(data.path(), 30), "");
    std::string expected;
    // The fixture's runReport gives the lines straight from the library, with no viewer or printer
    // between.
    for (const std::string& line : runReport(request, data.path()).lines) {
        expected += line + "\n";
    }
    // The first Enter chooses the report and the second takes its filters; the script then ends
    // with the viewer on the screen, which textAtStop gives back.
    testing_support::ScriptInput view(testing_support::keySteps({key::enter, key::enter}));
    screen.input = view.source();
    EXPECT_FALSE(demo::showReports(screen));
    const std::string shown = view.textAtStop();
    EXPECT_NE(shown.find("Rent roll"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Page 1"), std::string::npos) << shown;
    // The first line that starts with P is the first property's, past the header; 40 characters of
    // it are enough to know it in the viewer.
    EXPECT_NE(shown.find(expected.substr(expected.find("\nP") + 1, 40)), std::string::npos)
        << shown;

    // The same two Enters reach the viewer, F2 opens the printing, and three more Enters take what
    // it offers, the file name included.
    testing_support::ScriptInput print(testing_support::keySteps(
        {key::enter, key::enter, key::f2, key::enter, key::enter, key::enter}));
    screen.input = print.source();
    EXPECT_FALSE(demo::showReports(screen));
    // Nothing was typed, so the name rent-roll.txt is the one the screen offered, and the file
    // lies in the data directory.
    EXPECT_EQ(data.read("rent-roll.txt"), expected);
    EXPECT_NE(print.textAtStop().find("Page 1"), std::string::npos) << "back in the viewer";
}

}  // namespace
}  // namespace pcscreen::demo_test
