// demo --sample: four tables of the demo's layouts whose records name one another, the same for
// the same count; nothing written (one line, status 2) beside a table of one of their names in
// any case, or for a count out of range.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "tests/cli_process.h"
#include "tests/table_fixture.h"

namespace pcscreen::table_test {
namespace {

using cli_test::runPcscreen;

// Every record of a table, its fields' values by name.
std::vector<std::map<std::string, std::string>> recordsOf(const std::string& path) {
    OpenTable t;
    // EXPECT_ and not ASSERT_, which can't be used in a function that returns a value.
    EXPECT_EQ(t.open(path, table::TableAccess::read), TableError::none) << path;
    EXPECT_EQ(t.table.codePage, table::codePage437) << path;
    std::vector<std::map<std::string, std::string>> records;
    // Record numbers start at 1, unlike the field indexes below.
    for (uint32_t n = 1; n <= t.table.recordCount; ++n) {
        EXPECT_EQ(table::goTo(t.table, n), TableError::none);
        // The reference is good until the next emplace_back, which may move the records; each turn
        // takes a new one.
        auto& record = records.emplace_back();
        for (uint8_t f = 0; f < t.table.fieldCount; ++f) {
            record[t.table.buffers.fields[f].name] = t.field(t.table.buffers.fields[f].name);
        }
    }
    return records;
}

TEST(DemoSample, FourTablesWhoseRecordsNameOneAnother) {
    demo_test::DataDirectory data;
    const auto result = runPcscreen({"demo", "--sample", "40", "--data", data.path()});
    // Stops here on failure, since everything after it reads the tables the command should have
    // written.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const auto properties = recordsOf(data.file("PROPERTY.DBF"));
    const auto landlords = recordsOf(data.file("LANDLORD.DBF"));
    const auto agencies = recordsOf(data.file("AGENCY.DBF"));
    const auto lettings = recordsOf(data.file("LETTING.DBF"));
    // Forty is the number of properties; the other tables' sizes follow from it. The references
    // run on from 1001, so the last of 27 lettings is T1027.
    EXPECT_EQ(properties.size(), 40u);
    EXPECT_EQ(landlords.size(), 5u);
    EXPECT_EQ(agencies.size(), 3u);
    EXPECT_EQ(lettings.size(), 27u);
    EXPECT_EQ(properties.front().at("REF"), "P1001");
    EXPECT_EQ(landlords.front().at("CODE"), "L001");
    EXPECT_EQ(agencies.back().at("CODE"), "A03");
    EXPECT_EQ(lettings.back().at("REF"), "T1027");
    std::set<std::string> codes;
    // The codes are gathered first, because the next loop looks up each property's landlord among
    // them.
    for (const auto& landlord : landlords) {
        codes.insert(landlord.at("CODE"));
        EXPECT_FALSE(landlord.at("NAME").empty());
    }
    std::set<std::string> refs;
    for (const auto& property : properties) {
        EXPECT_TRUE(codes.count(property.at("LANDLORD"))) << property.at("REF");
        // insert says false in second when the reference is there already, so this checks that no
        // two are the same and also fills the set for the lettings.
        EXPECT_TRUE(refs.insert(property.at("REF")).second) << property.at("REF");
        EXPECT_GE(std::stod(property.at("RENT")), 450);
    }
    for (const auto& letting : lettings) {
        // A letting must name a property that exists; refs is complete by now.
        EXPECT_TRUE(refs.count(letting.at("PROPERTY"))) << letting.at("REF");
        EXPECT_EQ(letting.at("START").size(), 8u);
    }
    // As many different codes as landlords, so no code is used twice.
    EXPECT_EQ(codes.size(), 5u);

    // A second directory, since the command refuses to write beside tables that are already there.
    demo_test::DataDirectory again;
    ASSERT_EQ(runPcscreen({"demo", "--sample", "40", "--data", again.path()}).status, 0);
    // A DBF file opens with a version byte and three bytes for the date of the last update, so
    // comparing from the fifth byte keeps a run past midnight from looking different.
    for (const char* name : {"PROPERTY.DBF", "LANDLORD.DBF", "AGENCY.DBF", "LETTING.DBF"}) {
        // The same records; only the header's date of the last update may differ.
        EXPECT_EQ(again.read(name).substr(4), data.read(name).substr(4)) << name;
    }
}

TEST(DemoSample, NothingIsWrittenWhenItCannotBeWhole) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;  // after demo --data DIR
        const char* present;                 // a file there before; null: none
        const char* error;                   // the start of the one line
    };
    // property.dbf is another file than PROPERTY.DBF where names keep their case, so the command
    // itself has to compare names without regard to it. The counts tried are none at all, one too
    // large and a word.
    const Case cases[] = {
        {"a table there", {"--sample", "5"}, "LETTING.DBF", "pcscreen: demo: --sample: "},
        {"in another case", {"--sample", "5"}, "property.dbf", "pcscreen: demo: --sample: "},
        {"no properties", {"--sample", "0"}, nullptr, "pcscreen: demo: --sample takes a count"},
        {"too many", {"--sample", "100000"}, nullptr, "pcscreen: demo: --sample takes a count"},
        {"not a count", {"--sample", "ten"}, nullptr, "pcscreen: demo: --sample takes a count"},
        {"with keys",
         {"--sample", "5", "--keys", "Esc"},
         nullptr,
         "pcscreen: demo: --sample writes the tables and runs nothing"},
    };
    for (const Case& c : cases) {
        demo_test::DataDirectory data;
        if (c.present != nullptr) {
            // The bytes are no table at all: the name alone is enough for a refusal.
            data.write(c.present, "their bytes");
        }
        std::vector<std::string> arguments = {"demo", "--data", data.path()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = runPcscreen(arguments);
        EXPECT_EQ(result.status, 2) << c.name;
        ASSERT_EQ(result.errLines().size(), 1u) << c.name << ": " << result.err;
        EXPECT_EQ(result.err.rfind(c.error, 0), 0u) << c.name << ": " << result.err;
        // Counts what is in the directory afterwards, so that even one table written before the
        // refusal would show.
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            (void)entry;
            ++files;
        }
        EXPECT_EQ(files, c.present != nullptr ? 1u : 0u) << c.name;
        if (c.present != nullptr) {
            // The file that was in the way must keep its bytes, not only its name.
            EXPECT_EQ(data.read(c.present), "their bytes") << c.name;
        }
    }
}

}  // namespace
}  // namespace pcscreen::table_test
