// Every record that --dump state prints must cross from the DOS player to the host; a record
// the player leaves out would print its initial values after a DOSBox run.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli_process.h"
#include "dos/static_records.h"

namespace {

TEST(DosboxRecordList, PlayerTransfersEveryDumpedRecord) {
    const cli_test::ProcessResult run = cli_test::runScript("", {"--dump", "state"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> dumped;
    const std::regex topLevelKey(R"re(^  "(\w+)": \{)re");
    for (const std::string& line : run.outLines()) {
        std::smatch m;
        if (std::regex_search(line, m, topLevelKey) && m[1] != "bios") {
            dumped.push_back(m[1]);
        }
    }
    const std::vector<std::string> transferred(std::begin(pcscreen::dos::transferredRecords),
                                               std::end(pcscreen::dos::transferredRecords));
    EXPECT_EQ(dumped, transferred) << "list each record in dos/static_records.h";
}

}  // namespace
