// The screen and colour functions through `pcscreen run --dump hex`, on every adapter option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runScript;

// Joins count copies with single spaces, as a row of the hex dump has them: 5 * count - 1
// characters for a four-digit cell, and an empty string for a count of 0.
std::string cells(const std::string& cell, size_t count) {
    std::string row;
    for (size_t i = 0; i < count; ++i) {
        row += (i == 0 ? "" : " ") + cell;
    }
    return row;
}

struct Machine {
    std::vector<std::string> options;
    size_t rows;            // as the library finds them: 25 on MDA and CGA
    const char* snowAfter;  // SETSNOW() after SETSNOW(1): refused on MDA
};

TEST(ScreenCli, ScriptOfEveryScreenFunctionOnEveryAdapter) {
    // The poked 49 would describe 50 rows, but on CGA the screen still counts as 25. With page 1
    // shown, the dump has to follow the page the script wrote to.
    const Machine machines[] = {
        {{"--adapter", "vga"}, 25, "1"},
        {{"--adapter", "mcga"}, 25, "1"},
        {{"--adapter", "ega"}, 25, "1"},
        {{"--adapter", "cga"}, 25, "1"},
        {{"--adapter", "mda"}, 25, "0"},
        {{"--adapter", "pgc"}, 25, "1"},
        {{"--adapter", "unknown"}, 25, "1"},
        {{"--adapter", "vga", "--rows", "50"}, 50, "1"},
        {{"--adapter", "ega", "--rows", "43"}, 43, "1"},
        {{"--adapter", "cga", "--poke", "0040:0084=49"}, 25, "1"},
        {{"--adapter", "vga", "--page", "1"}, 25, "1"},
        {{"--adapter", "vga", "--mono"}, 25, "1"},
        {{"--dcc", "5"}, 25, "1"},
    };
    for (const Machine& m : machines) {
        std::string name;
        for (const std::string& option : m.options) {
            name += option + " ";
        }
        SCOPED_TRACE(name);
        // The last row differs between machines, so its number is pasted into the script.
        const std::string last = std::to_string(m.rows - 1);
        std::vector<std::string> options = m.options;
        options.insert(options.end(), {"--dump", "hex"});
        const ProcessResult result = runScript(
            "? SETSNOW(1)\n"
            "? STANDARD(30)\n"
            "CLS()\n"
            "PRINT(0, 0, \"AB\")\n"
            "PRINT(1, 78, \"XYZ\", ATOATTR(\"+W/R\"))\n"
            "PRINT(3, 0, \"ABCDEF\", 7, 4, 3)\n"
            "PRINT(" +
                last +
                ", 78, \"ENDS\")\n"
                "? ATOATTR(\"W/B\")\n"
                "? SETSNOW()\n",
            options);
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<std::string> lines = result.outLines();
        // The script has four ? statements, whose lines come before the dump, so screen row r is
        // line r + 4.
        ASSERT_EQ(lines.size(), 4 + m.rows);
        EXPECT_EQ(lines[0], "0");
        EXPECT_EQ(lines[1], "7");
        EXPECT_EQ(lines[2], "23");
        EXPECT_EQ(lines[3], m.snowAfter);
        const std::string blank = "1E20";
        // A dumped cell is the attribute followed by the character: 30 is 1E and A is 41.
        EXPECT_EQ(lines[4], "1E41 1E42 " + cells(blank, 78));
        // Only X and Y fit from column 78, so Z goes on into the first cell of the next row.
        EXPECT_EQ(lines[5], cells(blank, 78) + " 4F58 4F59");
        EXPECT_EQ(lines[6], "4F5A " + cells(blank, 79));
        EXPECT_EQ(lines[7], "0743 0744 0745 0746 " + cells(blank, 76));
        // These are the rows from 4 to the last but one, which no PRINT touched.
        for (size_t row = 8; row + 1 < lines.size(); ++row) {
            ASSERT_EQ(lines[row], cells(blank, 80)) << "row " << row - 4;
        }
        // Two cells are left on the last row, so the D and S of ENDS are dropped instead of
        // wrapping.
        EXPECT_EQ(lines.back(), cells(blank, 78) + " 1E45 1E4E");
    }
}

TEST(ScreenCli, PatternFillsCoverEveryCell) {
    struct Case {
        const char* rows;
        const char* text;
        std::string pattern;
        std::string lastCell;
    };
    // The two sizes end at different points of the pattern: 2000 cells are a multiple of 2 and end
    // on b, while 4000 is 3 * 1333 + 1 and ends on a.
    for (const Case& c :
         {Case{"25", "ab", "0761 0762", "0762"}, Case{"50", "abc", "0761 0762 0763", "0761"}}) {
        SCOPED_TRACE(c.text);
        const ProcessResult result = runScript(std::string("CLS(7, \"") + c.text + "\")\n",
                                               {"--rows", c.rows, "--dump", "hex"});
        ASSERT_EQ(result.status, 0) << result.err;
        std::string all;
        for (const std::string& line : result.outLines()) {
            // Joining the rows with a space as well puts cell i at character 5 * i, wherever the
            // rows break.
            all += (all.empty() ? "" : " ") + line;
        }
        const size_t cellCount = 80 * std::stoul(c.rows);
        ASSERT_EQ(all.size(), 5 * cellCount - 1);
        // The pattern's last cell has no space after it, so one is added before dividing: (9 + 1)
        // / 5 = 2 cells.
        const size_t period = (c.pattern.size() + 1) / 5;
        for (size_t i = 0; i < cellCount; ++i) {
            ASSERT_EQ(all.substr(5 * i, 4), c.pattern.substr(5 * (i % period), 4)) << "cell " << i;
        }
        EXPECT_EQ(all.substr(all.size() - 4), c.lastCell);
    }
}

}  // namespace
