// Every record that --dump state prints must cross from the DOS player to the host; a record
// the player leaves out would print its initial values after a DOSBox run.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli_process.h"
#include "dos/static_records.h"

namespace {

// The NAME of a line `  "NAME": {`, which opens a record at the top level of the JSON; empty
// for any other line.
std::string_view topLevelKey(std::string_view line) {
    constexpr std::string_view open = "  \"";
    constexpr std::string_view close = "\": {";
    if (!line.starts_with(open) || !line.ends_with(close) ||
        line.size() <= open.size() + close.size()) {
        return {};
    }
    const std::string_view name =
        line.substr(open.size(), line.size() - open.size() - close.size());
    return name.find_first_of(" \"") == std::string_view::npos ? name : std::string_view{};
}

TEST(DosboxRecordList, PlayerTransfersEveryDumpedRecord) {
    const cli_test::ProcessResult run = cli_test::runScript("", {"--dump", "state"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> dumped;
    for (const std::string& line : run.outLines()) {
        const std::string_view key = topLevelKey(line);
        if (!key.empty() && key != "bios") {
            dumped.emplace_back(key);
        }
    }
    const std::vector<std::string> transferred(std::begin(pcscreen::dos::transferredRecords),
                                               std::end(pcscreen::dos::transferredRecords));
    EXPECT_EQ(dumped, transferred) << "list each record in dos/static_records.h";
}

}  // namespace
