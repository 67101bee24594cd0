// Scripts of the box and shadow functions through `pcscreen run --dump hex`: the cells on the
// screen, a few rows at a time, and the settings in --dump state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runScript;

// Cells first..last of a hex dump row.
std::string cells(const std::string& row, size_t first, size_t last) {
    // A cell takes four digits and a space, five characters in all. The - 1 leaves out the space
    // after the last cell: cells 19 to 26 start at character 95 and take 39.
    return row.substr(5 * first, 5 * (last - first + 1) - 1);
}

// For scripts that print nothing, so that a line's index is its screen row. EXPECT is used because
// ASSERT can't return from a function with a result.
std::vector<std::string> hexDump(const std::string& script) {
    const ProcessResult result = runScript(script, {"--dump", "hex"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return result.outLines();
}

TEST(CliBoxes, FrameTitleAndDefaultShadow) {
    const std::vector<std::string> rows = hexDump(
        "BOXFRAME(\"+-+|+-+|\")\n"
        "BOXTITLE(\"Hi\", 0, 78)\n"
        "BOX(1, 2, 4, 8, , 30)\n");
    ASSERT_EQ(rows.size(), 25u);
    // Columns 0 to 9. The omitted frame argument takes the characters from BOXFRAME and fills with
    // spaces, and placement 0 puts the title in both borders. The shadow recolours column 1 in
    // rows 2 to 5 and row 5 up to column 7 with 08, keeping the characters.
    const std::vector<std::string> expected = {
        "0720 0720 0720 0720 0720 0720 0720 0720 0720 0720",
        "0720 0720 1E2B 4E48 4E69 1E2D 1E2D 1E2D 1E2B 0720",
        "0720 0820 1E7C 1E20 1E20 1E20 1E20 1E20 1E7C 0720",
        "0720 0820 1E7C 1E20 1E20 1E20 1E20 1E20 1E7C 0720",
        "0720 0820 1E2B 4E48 4E69 1E2D 1E2D 1E2D 1E2B 0720",
        "0720 0820 0820 0820 0820 0820 0820 0820 0720 0720",
        "0720 0720 0720 0720 0720 0720 0720 0720 0720 0720",
    };
    for (size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(cells(rows[row], 0, 9), expected[row]) << "row " << row;
    }
}

TEST(CliBoxes, BoxWithSevenParametersWhileShadowsAreOff) {
    // The BOX call with a shadow position casts its shadow although shadows are off, while
    // MAKESHADOW does nothing. The second SETSHADOW prints .F., so the box did not leave them
    // switched on.
    const ProcessResult result = runScript(
        "? SETSHADOW(.F.)\n"
        "BOX(10, 20, 12, 24, \"ABCDEFGH\", 7, 6)\n"
        "MAKESHADOW(10, 30, 11, 31)\n"
        "? SETSHADOW(.T.)\n"
        "MAKESHADOW(14, 20, 15, 21)\n",
        {"--dump", "hex"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = result.outLines();
    ASSERT_EQ(lines.size(), 2u + 25);
    EXPECT_EQ(lines[0], ".T.");
    EXPECT_EQ(lines[1], ".F.");
    // Skips the two printed lines, so that indexes are screen rows again.
    const std::vector<std::string> rows(lines.begin() + 2, lines.end());
    EXPECT_EQ(cells(rows[10], 19, 26), "0720 0741 0742 0742 0742 0743 0020 0720");
    EXPECT_EQ(cells(rows[11], 19, 26), "0720 0748 0720 0720 0720 0744 0020 0720");
    EXPECT_EQ(cells(rows[12], 19, 26), "0720 0747 0746 0746 0746 0745 0020 0720");
    EXPECT_EQ(cells(rows[13], 19, 26), "0720 0720 0720 0720 0720 0720 0720 0720");
    EXPECT_EQ(cells(rows[10], 29, 32), "0720 0720 0720 0720");
    EXPECT_EQ(cells(rows[11], 29, 32), "0720 0720 0720 0720");
    // Position 6, given to BOX, is still in force: the shadow stands to the right in the same
    // rows, in attribute 00.
    EXPECT_EQ(cells(rows[14], 19, 23), "0720 0720 0720 0020 0720");
    EXPECT_EQ(cells(rows[15], 19, 23), "0720 0720 0720 0020 0720");
}

TEST(CliBoxes, ShadowtypeCharactersAndBoxNineParameters) {
    const std::vector<std::string> rows = hexDump(
        "SHADOWTYPE(3, 112, CHR(177) + CHR(178) + \"x\")\n"
        "MAKESHADOW(5, 10, 5, 10)\n"
        "BOX(15, 40, 16, 43, \"\", 7, 9, 376, \"\")\n");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(cells(rows[5], 9, 13), "0720 0720 0720 0720 0720");
    // 178 is B2, the vertical character, and 112 is 70h. With a third character in the string the
    // shadow is two columns wide.
    EXPECT_EQ(cells(rows[6], 9, 13), "0720 0720 70B2 70B2 0720");
    EXPECT_EQ(cells(rows[7], 9, 13), "0720 0720 0720 0720 0720");
    // 178h with a zero horizontal character: blanks in attribute 78h.
    EXPECT_EQ(cells(rows[14], 39, 45), "0720 0720 7820 7820 7820 7820 0720");
    EXPECT_EQ(cells(rows[15], 39, 45), "0720 07DA 07C4 07C4 07BF 7820 0720");
    EXPECT_EQ(cells(rows[16], 39, 45), "0720 07C0 07C4 07C4 07D9 0720 0720");
}

TEST(CliBoxes, StateDumpShowsTheSettingsTheScriptLeft) {
    const ProcessResult result = runScript(
        "SHADOWTYPE(1, 8, \"ab\")\n"
        "BOX(20, 0, 20, 1, \"12\", 7, 2, 112, 5)\n"
        "BOXTITLE(\"Hi\", -1, 31)\n",
        {"--dump", "state"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string& json = result.out;
    // The later BOX call overrides position and attribute, but its numeric ninth argument leaves
    // the characters 97 and 98 from SHADOWTYPE. The frame has 49 and 50 in front, the initial
    // characters after them and no fill. The title fields are those of the last call, which no box
    // has used yet.
    for (const char* field :
         {"  \"ShadowSettings\": {\n    \"shadowPosition\": 2,\n    \"shadowAttribute\": 112,\n"
          "    \"horizontalChar\": 97,\n    \"verticalChar\": 98,\n    \"doubleWidth\": 0,\n"
          "    \"shadowEnabled\": 1\n  },\n",
          "  \"BoxSettings\": {\n    \"frameString\": [49, 50, 191, 179, 217, 196, 192, 179, 0],\n"
          "    \"titleText\": [72, 105, 0, 0,",
          "    \"titleLength\": 2,\n    \"titlePlacement\": -1,\n    \"titleAttribute\": 31\n"}) {
        EXPECT_NE(json.find(field), std::string::npos) << field << "\n" << json;
    }
}

}  // namespace
