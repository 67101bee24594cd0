// The demo's reports against the same figures computed here from the tables they read: the
// totals and counts, the order, the filters, the edges of "within N days" and a leap day, the
// page headers, and a report stopped part way.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "demo/app/reports/report_dates.h"
#include "tests/demo_reports_fixture.h"

namespace pcscreen::demo_test {
namespace {

namespace chr = std::chrono;

// Out of order on purpose: the reports give reference order. P1004's landlord is not on file.
const std::vector<Row> propertyRows = {
    {"P1003", "3 Mill Lane", "Bath", "BA1 1AA", "3", "1200", "L002"},
    {"P1001", "1 High Street", "Bristol", "BS1 1AA", "2", "950.5", "L001"},
    {"P1002", "2 Green Road", "Bath", "BA2 2BB", "1", "800", "L001"},
    {"P1005", "5 Vale View", "Frome", "BA11 1AA", "4", "1100.25", "L002"},
    {"P1004", "4 Park Row", "bath", "BA1 4AA", "2", "500", "L009"},
};
// L002 comes before L001, so the order has to be made by the report. L003 owns no property, and
// L009, which P1004 names, is left out.
const std::vector<Row> landlordRows = {
    {"L002", "Bob Bell", "0117 000 0002"},
    {"L001", "Ann Acre", "0117 000 0001"},
    {"L003", "Cy Dale", "0117 000 0003"},
};
// Today is 15/02/2024 in a leap year: the last days run from yesterday to the day after 29 Feb.
const std::vector<Row> lettingRows = {
    {"E0003", "P1003", "Cal Tenant", "20230302", "12"},  // to 01/03/2024: 15 days on
    {"E0001", "P1001", "Ann Tenant", "20240130", "1"},   // to 29/02/2024, the leap day: 14 on
    {"E0002", "P1002", "bea tenant", "20240116", "1"},   // to 15/02/2024, today
    {"E0004", "P1004", "Dee Tenant", "20240115", "1"},   // to 14/02/2024, yesterday
    {"E0005", "P1005", "Fay Tenant", "20240216", "6"},   // from tomorrow
};
// Fixed, so the windows of days and the vacancies come out the same whenever the tests run.
const Date today{2024, 2, 15};

// Writes the three tables afresh for each test. The tests work out their figures from the rows
// above or from the table itself, and compare them with the lines that report() gives back.
class DemoReports : public ::testing::Test {
protected:
    void SetUp() override {
        makeTable(data.file("PROPERTY.DBF"), propertyFields, propertyRows);
        makeTable(data.file("LANDLORD.DBF"), landlordFields, landlordRows);
        makeTable(data.file("LETTING.DBF"), lettingFields, lettingRows);
    }

    // A null town or landlord means no filter. Tests of a stopped or failed report call runReport
    // directly, because this one expects the outcome to be done.
    ReportRun report(const char* name, uint16_t days = 30, const char* town = nullptr,
                     const char* landlord = nullptr) {
        demo::ReportRequest request;
        request.report = static_cast<uint8_t>(demo::findReport(name));
        request.today = today;
        request.days = days;
        request.town = town;
        request.landlord = landlord;
        ReportRun run = runReport(request, data.path());
        EXPECT_EQ(run.result.outcome, demo::ReportOutcome::done) << run.result.message;
        return run;
    }

    DataDirectory data;
};

// The first word of each body line that is a record's (a reference P..., E..., or a code L...).
std::vector<std::string> firstWords(const ReportRun& run, char letter) {
    std::vector<std::string> words;
    // Starts past the four header lines of the first page.
    for (size_t i = 4; i < run.lines.size(); ++i) {
        const std::string& line = run.lines[i];
        const size_t start = line.find_first_not_of(' ');
        // The letter must have a digit after it, so P1001 counts and a word such as "Page"
        // doesn't.
        if (start != std::string::npos && line[start] == letter && std::isdigit(line[start + 1])) {
            // With no space after the word, find gives npos, and substr then stops at the end of
            // the line.
            words.push_back(line.substr(start, line.find(' ', start) - start));
        }
    }
    return words;
}

// The report's last line: its total.
std::string lastLine(const ReportRun& run) {
    // back() on an empty vector is undefined, so a report without lines gives an empty text.
    return run.lines.empty() ? "" : run.lines.back();
}

// The properties' rents as the table holds them, in pence, by reference.
std::map<std::string, long> rentsFromTable(const DataDirectory& data) {
    table::Table read;
    table::Field fields[16];
    uint8_t record[256];
    uint8_t asRead[256];
    const table::TableBuffers buffers{fields, 16, record, asRead, sizeof record};
    EXPECT_EQ(table::openTable(read, data.file("PROPERTY.DBF").c_str(), table::TableAccess::read,
                               buffers),
              table::TableError::none);
    std::map<std::string, long> rents;
    // Records are numbered from 1, and the last number is recordCount itself.
    for (uint32_t n = 1; n <= read.recordCount; ++n) {
        char ref[8], rent[16];
        table::goTo(read, n);
        table::getField(read, "REF", ref, sizeof ref);
        table::getField(read, "RENT", rent, sizeof rent);
        // Rounded, since a decimal rent times 100 may land just beside the whole number: 1100.25
        // has to become 110025. Whole pence then add up exactly.
        rents[ref] = std::lround(std::strtod(rent, nullptr) * 100);
    }
    table::closeTable(read);
    return rents;
}

std::string pounds(long pence) {
    // The extra zero keeps two places: 95005 gives 950.05, while 455075 gives 4550.75.
    return std::to_string(pence / 100) + "." + (pence % 100 < 10 ? "0" : "") +
           std::to_string(pence % 100);
}

TEST_F(DemoReports, TheRentRollListsEveryPropertyInReferenceOrderWithTheTotal) {
    const std::map<std::string, long> rents = rentsFromTable(data);
    long total = 0;
    std::vector<std::string> order;
    // The map runs in key order, so order holds P1001 to P1005 although the table starts with
    // P1003.
    for (const auto& [ref, rent] : rents) {
        total += rent;
        order.push_back(ref);
    }
    const ReportRun run = report("rent-roll");
    EXPECT_EQ(firstWords(run, 'P'), order);
    // rfind with position 0 can match only at the start of the line, so a result of 0 means the
    // line begins with this text.
    EXPECT_EQ(lastLine(run).rfind("Total: 5 properties", 0), 0u) << lastLine(run);
    // The space before the amount makes sure that all of it is compared: 14550.75 would not pass
    // for 4550.75.
    EXPECT_TRUE(lastLine(run).ends_with(" " + pounds(total))) << lastLine(run);
    // Each line names its landlord, or says the code is on no landlord's record.
    EXPECT_NE(run.lines[4].find("Ann Acre"), std::string::npos) << run.lines[4];
    EXPECT_NE(run.lines[7].find("L009 (unknown)"), std::string::npos) << run.lines[7];
}

TEST_F(DemoReports, FiltersKeepOneTownOrOneLandlordInAnyCase) {
    const std::map<std::string, long> rents = rentsFromTable(data);
    // Null means that the filter isn't set; refs are the properties expected, in reference order.
    struct Case {
        const char* town;
        const char* landlord;
        std::vector<std::string> refs;
    };
    // BATH must also find P1004, whose town is stored as "bath". With both filters a property has
    // to pass each of them, which leaves P1002. A town nobody has gives no lines and a total of
    // 0.00.
    for (const Case& c : std::vector<Case>{{"BATH", nullptr, {"P1002", "P1003", "P1004"}},
                                           {nullptr, "l001", {"P1001", "P1002"}},
                                           {"bath", "L001", {"P1002"}},
                                           {"Nowhere", nullptr, {}}}) {
        long total = 0;
        for (const std::string& ref : c.refs) {
            // at() throws on a reference that isn't in the table, so a slip in the cases can't
            // count as a rent of nothing.
            total += rents.at(ref);
        }
        const ReportRun run = report("rent-roll", 30, c.town, c.landlord);
        EXPECT_EQ(firstWords(run, 'P'), c.refs);
        EXPECT_TRUE(lastLine(run).ends_with(" " + pounds(total))) << lastLine(run);
        // The first line names the filter just as it was given, capitals or not; where both are
        // set, the town is the one looked for.
        EXPECT_NE(run.lines[0].find(c.town != nullptr ? c.town : c.landlord), std::string::npos)
            << run.lines[0];
    }
}

TEST_F(DemoReports, EachLandlordsPropertiesHaveASubtotalAndTheStraysTheirOwn) {
    const std::map<std::string, long> rents = rentsFromTable(data);
    const ReportRun run = report("landlords");
    // L003 has no property and so gets no heading, and L009 gets none because it isn't on file.
    EXPECT_EQ(firstWords(run, 'L'), (std::vector<std::string>{"L001", "L002"}));
    // P1004 comes after P1005 because properties without a landlord on file follow all the others.
    EXPECT_EQ(firstWords(run, 'P'),
              (std::vector<std::string>{"P1001", "P1002", "P1003", "P1005", "P1004"}));
    std::vector<std::string> subtotals;
    for (const std::string& line : run.lines) {
        if (line.find("Subtotal: ") != std::string::npos) {
            // The amount is what stands after the last space of the line.
            subtotals.push_back(line.substr(line.find_last_of(' ') + 1));
        }
    }
    // By the rows above: 1750.50 for L001, 2300.25 for L002 and 500.00 for the stray, together the
    // total of 4550.75.
    EXPECT_EQ(subtotals, (std::vector<std::string>{pounds(rents.at("P1001") + rents.at("P1002")),
                                                   pounds(rents.at("P1003") + rents.at("P1005")),
                                                   pounds(rents.at("P1004"))}));
    long total = 0;
    for (const auto& [ref, rent] : rents) {
        total += rent;
    }
    EXPECT_EQ(lastLine(run).rfind("Total: 2 landlords, 5 properties", 0), 0u) << lastLine(run);
    EXPECT_TRUE(lastLine(run).ends_with(" " + pounds(total))) << lastLine(run);
}

// The last day let as the standard calendar reckons it, apart from the reports' own arithmetic.
chr::sys_days lastDayOf(const std::string& start, int months) {
    // The date is stored as YYYYMMDD, so 20240130 splits into 2024, 01 and 30.
    const chr::year_month_day from{chr::year{std::stoi(start.substr(0, 4))},
                                   chr::month{static_cast<unsigned>(std::stoi(start.substr(4, 2)))},
                                   chr::day{static_cast<unsigned>(std::stoi(start.substr(6, 2)))}};
    // Adding months leaves the day alone, so 30 January and one month give 30 February, a date
    // that doesn't exist.
    const chr::year_month_day on = from + chr::months{months};
    if (!on.ok()) {
        // Then the month's own last day is the answer, with no day taken off: 29 February 2024 for
        // that letting.
        return chr::sys_days{chr::year_month_day_last{on.year(), chr::month_day_last{on.month()}}};
    }
    // Otherwise the letting ends the day before the same day of the month: from 16 January for one
    // month, 16 February less a day is the 15th.
    return chr::sys_days{on} - chr::days{1};
}

const chr::sys_days todayDays{chr::year{2024} / 2 / 15};

TEST_F(DemoReports, LettingsEndingWithinNDaysCountTodayAndTheLastDayOfTheWindow) {
    // The days left are 0 for E0002, 14 for E0001 and 15 for E0003. So 0 and 13 find one letting,
    // 14 finds two and 15 finds three, which tries the window just before, on and after an edge.
    for (const uint16_t days : {0, 13, 14, 15}) {
        std::vector<std::string> expected;
        for (const Row& row : lettingRows) {
            const long left = (lastDayOf(row[3], std::stoi(row[4])) - todayDays).count();
            // Both ends count. E0004 ended yesterday, has -1 left and stays out however wide the
            // window is.
            if (left >= 0 && left <= days) {
                expected.push_back(row[0]);
            }
        }
        // The rows lie out of order, and the report lists them by reference.
        std::sort(expected.begin(), expected.end());
        const ReportRun run = report("ending", days);
        EXPECT_EQ(firstWords(run, 'E'), expected) << days;
        // One letting is named in the singular, which the windows of 0 and 13 days try.
        EXPECT_EQ(lastLine(run), "Total: " + std::to_string(expected.size()) +
                                     (expected.size() == 1 ? " letting" : " lettings"));
    }
    const ReportRun run = report("ending", 14);
    // E0001 is first by reference; its last day is the leap day, written day first.
    EXPECT_NE(run.lines[4].find("29/02/2024"), std::string::npos) << run.lines[4];
}

TEST_F(DemoReports, VacantPropertiesAreThoseNoLettingRunsInToday) {
    const std::map<std::string, long> rents = rentsFromTable(data);
    // The properties with a letting that runs today, worked out with the standard calendar and not
    // with the report's dates.
    std::set<std::string> let;
    for (const Row& row : lettingRows) {
        const auto start = chr::sys_days{
            chr::year_month_day{chr::year{std::stoi(row[3].substr(0, 4))},
                                chr::month{static_cast<unsigned>(std::stoi(row[3].substr(4, 2)))},
                                chr::day{static_cast<unsigned>(std::stoi(row[3].substr(6, 2)))}}};
        // The first and last days both count as let. P1002, let until today, is therefore taken,
        // while P1004, whose letting ended yesterday, and P1005, whose letting starts tomorrow,
        // are vacant.
        if (start <= todayDays && todayDays <= lastDayOf(row[3], std::stoi(row[4]))) {
            let.insert(row[1]);
        }
    }
    std::vector<std::string> expected;
    long total = 0;
    for (const auto& [ref, rent] : rents) {
        if (!let.contains(ref)) {
            expected.push_back(ref);
            total += rent;
        }
    }
    // Checks the test's own reckoning against a list made by hand before the report is measured by
    // it.
    ASSERT_EQ(expected, (std::vector<std::string>{"P1004", "P1005"}));
    const ReportRun run = report("vacant");
    EXPECT_EQ(firstWords(run, 'P'), expected);
    // Two numbers here: the vacant properties listed and all those in the table. The amount at the
    // end adds only the vacant ones, 500.00 and 1100.25.
    EXPECT_EQ(lastLine(run).rfind("Total: 2 vacant of 5 properties", 0), 0u) << lastLine(run);
    EXPECT_TRUE(lastLine(run).ends_with(" " + pounds(total))) << lastLine(run);
}

TEST_F(DemoReports, TenantsComeByNameInAnyCase) {
    const ReportRun run = report("tenants");
    std::vector<std::string> names;
    // Leaves out the two closing lines. Adding 2 to i, not taking it from size(), keeps a very
    // short report from wrapping round to a huge limit.
    for (size_t i = 4; i + 2 < run.lines.size(); ++i) {
        // Each tenant's name in the rows is ten characters long, so this cut takes the whole name
        // and nothing after it.
        names.push_back(run.lines[i].substr(0, 10));
    }
    // An order by plain character codes would put "bea tenant" last, since small letters come
    // after capitals.
    EXPECT_EQ(names, (std::vector<std::string>{"Ann Tenant", "bea tenant", "Cal Tenant",
                                               "Dee Tenant", "Fay Tenant"}));
    EXPECT_EQ(lastLine(run), "Total: 5 tenants");
    // A tenant has no town; the filter goes by the property let, and P1005 in Frome is Fay
    // Tenant's.
    const ReportRun frome = report("tenants", 30, "Frome");
    // One tenant and the two closing lines under the header.
    ASSERT_EQ(frome.lines.size(), demo::reportHeaderLines + 3u);
    EXPECT_EQ(frome.lines[4].rfind("Fay Tenant", 0), 0u) << frome.lines[4];
}

TEST_F(DemoReports, EveryPageStartsWithTheNameTheDateAndItsNumber) {
    demo::ReportRequest request;
    request.today = today;
    request.pageLength = demo::minimumPageLength;  // four lines of body a page
    const ReportRun run = runReport(request, data.path());
    // Five properties and two closing lines make seven lines of body. At four a page they need two
    // pages, each with its header.
    ASSERT_EQ(run.lines.size(), 2u * demo::reportHeaderLines + 7u);
    // The second page starts at the index equal to the page length, as the first fills its page
    // exactly.
    for (const size_t top : {size_t{0}, size_t{demo::minimumPageLength}}) {
        const std::string& line = run.lines[top];
        EXPECT_EQ(line.rfind("Rent roll", 0), 0u) << line;
        EXPECT_NE(line.find("15/02/2024"), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with(top == 0 ? "Page 1" : "Page 2")) << line;
        // The line is as wide as the report, so the page number ends at the right edge.
        EXPECT_EQ(line.size(), demo::reportWidth);
        EXPECT_EQ(run.lines[top + 2].rfind("Ref", 0), 0u);
        // No character other than a dash: the rule under the column names.
        EXPECT_EQ(run.lines[top + 3].find_first_not_of('-'), std::string::npos);
    }
    EXPECT_EQ(run.result.lines, run.lines.size());
}

TEST_F(DemoReports, AStopPartWayEndsTheReportAndAMissingTableIsNamed) {
    std::vector<std::string> lines;
    demo::ReportRequest request;
    request.today = today;
    const std::string prefix = data.path() + "/";
    request.directory = prefix.c_str();
    const demo::ReportSink sink{
        &lines,
        [](void* context, const char* text) {
            static_cast<std::vector<std::string>*>(context)->push_back(text);
            return true;
        },
        [](void*, uint32_t done, uint32_t total) {
            // The total is the number of properties, so the progress is counted in records and not
            // in lines.
            EXPECT_EQ(total, 5u);
            // False asks the report to stop, which happens when done reaches 3.
            return done < 3;
        }};
    EXPECT_EQ(demo::runReport(request, sink).outcome, demo::ReportOutcome::stopped);
    // The third property's line isn't written: the header and two properties are all that came
    // out.
    EXPECT_EQ(lines.size(), demo::reportHeaderLines + 2u);

    DataDirectory empty;
    // The helper puts the empty directory into its own copy of the request, in place of the one
    // set above.
    const ReportRun missing = runReport(request, empty.path());
    EXPECT_EQ(missing.result.outcome, demo::ReportOutcome::failed);
    EXPECT_EQ(std::string(missing.result.message).rfind("PROPERTY.DBF: ", 0), 0u)
        << missing.result.message;
    // Not even a page header comes out when a table can't be opened.
    EXPECT_TRUE(missing.lines.empty());
}

TEST(DemoReportDates, TheLastDayLetCountsMonthsAndLeapDays) {
    struct Case {
        Date start;
        uint16_t months;
        Date last;
    };
    // A day the month lacks gives the month's last day, as 30 January and one month give 28 or 29
    // February. A day it has gives the day before: 29 February 2024 and 48 months reach 29
    // February 2028, so the last day is the 28th.
    for (const Case& c : std::vector<Case>{{{2024, 1, 30}, 1, {2024, 2, 29}},
                                           {{2023, 1, 30}, 1, {2023, 2, 28}},
                                           {{2024, 2, 29}, 12, {2025, 2, 28}},
                                           {{2024, 2, 29}, 48, {2028, 2, 28}},
                                           {{2024, 3, 1}, 12, {2025, 2, 28}},
                                           {{2024, 1, 1}, 12, {2024, 12, 31}},
                                           {{2023, 12, 15}, 1, {2024, 1, 14}},
                                           {{2024, 5, 31}, 1, {2024, 6, 30}}}) {
        // The reports' own arithmetic, called here without a table.
        const Date last = demo::lastDayLet(c.start, c.months);
        EXPECT_EQ(last.year, c.last.year);
        EXPECT_EQ(last.month, c.last.month);
        EXPECT_EQ(last.day, c.last.day) << c.start.day << "/" << int(c.start.month);
    }
    // 29 February lies between the two dates in 2024, so they are two days apart; in 2023 only
    // one.
    EXPECT_EQ(demo::dayNumber({2024, 3, 1}) - demo::dayNumber({2024, 2, 28}), 2);
    EXPECT_EQ(demo::dayNumber({2023, 3, 1}) - demo::dayNumber({2023, 2, 28}), 1);
    // A hundred years of 365 days and 24 leap days, from 1904 to 1996: 1900 divides by 100 but not
    // by 400 and has none.
    EXPECT_EQ(demo::dayNumber({2000, 1, 1}) - demo::dayNumber({1900, 1, 1}), 36524);
}

}  // namespace
}  // namespace pcscreen::demo_test
