// `pcscreen demo --report NAME`: the report without the screen, on standard output or whole in a
// file, with its exit status; an unknown name lists the names.
#include <gtest/gtest.h>

#include <ctime>

#include "tests/cli_process.h"
#include "tests/demo_reports_fixture.h"

namespace pcscreen::demo_test {
namespace {

using cli_test::runPcscreen;

// Runs the built pcscreen program and compares what it prints or writes with the same report made
// in this process. SetUp gives each test a fresh directory of three small tables, and expected()
// asks the library for the report over that directory, so command and library have to agree line
// for line. The tests then look at the exit status, at which stream got the text, and at what is
// left in the file named by --to.
class DemoReportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // P1002 is stored before P1001, so a report in reference order can't come from reading the
        // records as they lie.
        makeTable(data.file("PROPERTY.DBF"), propertyFields,
                  {{"P1002", "2 Green Road", "Bath", "BA2 2BB", "1", "800", "L001"},
                   {"P1001", "1 High Street", "Bristol", "BS1 1AA", "2", "950.5", "L001"}});
        makeTable(data.file("LANDLORD.DBF"), landlordFields, {{"L001", "Ann Acre", "0117"}});
        // No rows, so makeTable leaves a table that has its fields and no records.
        makeTable(data.file("LETTING.DBF"), lettingFields, {});
    }

    // The report as the library writes it today, one line each.
    std::string expected(const char* name, const char* town = nullptr) {
        // The page header carries the date, so the request takes the local day from the clock and
        // not a fixed one.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        demo::ReportRequest request;
        request.report = static_cast<uint8_t>(demo::findReport(name));
        // tm_year counts from 1900 and tm_mon from 0: 15 February 2024 arrives as 124, 1, 15 and
        // becomes {2024, 2, 15}.
        request.today = {static_cast<int16_t>(local.tm_year + 1900),
                         static_cast<uint8_t>(local.tm_mon + 1),
                         static_cast<uint8_t>(local.tm_mday)};
        request.town = town;
        std::string text;
        for (const std::string& line : runReport(request, data.path()).lines) {
            // The sink gets lines without an ending; the command ends each one, the last included,
            // with a newline.
            text += line + "\n";
        }
        return text;
    }

    DataDirectory data;
};

TEST_F(DemoReportCommand, WritesTheReportToStandardOutputOrWholeToAFile) {
    const cli_test::ProcessResult out =
        runPcscreen({"demo", "--data", data.path(), "--report", "rent-roll"});
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(out.out, expected("rent-roll"));
    // A fixed text, so that two empty or equally wrong reports can't pass by matching each other.
    EXPECT_NE(out.out.find("Total: 2 properties"), std::string::npos) << out.out;

    const std::string to = data.file("bath.txt");
    // The report's name in capitals and the town in small letters: the file must still equal the
    // report asked for as rent-roll, and the table spells the town "Bath".
    const cli_test::ProcessResult file = runPcscreen(
        {"demo", "--data", data.path(), "--report", "RENT-ROLL", "--town", "bath", "--to", to});
    EXPECT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(data.read("bath.txt"), expected("rent-roll", "bath"));
}

TEST_F(DemoReportCommand, AnUnknownNameListsTheNamesAndAFailedReportLeavesTheFile) {
    const cli_test::ProcessResult unknown =
        runPcscreen({"demo", "--data", data.path(), "--report", "rents"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err,
              "pcscreen: demo: --report rents: no such report; the reports are: rent-roll "
              "landlords ending vacant tenants\n");

    // A directory with no tables but with an older printout, which the failed report must leave
    // with its old text.
    DataDirectory empty;
    empty.write("roll.txt", "last week's\n");
    const cli_test::ProcessResult missing = runPcscreen(
        {"demo", "--data", empty.path(), "--report", "rent-roll", "--to", empty.file("roll.txt")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.errLines().size(), 1u) << missing.err;
    EXPECT_NE(missing.err.find("PROPERTY.DBF"), std::string::npos) << missing.err;
    EXPECT_EQ(empty.read("roll.txt"), "last week's\n");

    // Options that don't go together or are out of range: --to without a report, a report along
    // with --keys, and a negative number of days. Each must end with status 2 and one line of
    // error.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"demo", "--to", "x.txt"},
                                                  {"demo", "--report", "tenants", "--keys", "Esc"},
                                                  {"demo", "--report", "ending", "--days", "-1"}}) {
        const cli_test::ProcessResult bad = runPcscreen(wrong);
        EXPECT_EQ(bad.status, 2) << wrong.back();
        EXPECT_EQ(bad.errLines().size(), 1u) << bad.err;
    }
}

}  // namespace
}  // namespace pcscreen::demo_test
