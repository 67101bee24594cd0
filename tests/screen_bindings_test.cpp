// CLS, PRINT, STANDARD, ATOATTR and SETSNOW called by name from scripts, as the run time calls
// them: how each reads its parameters, and what reaches the screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/video/cell.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/symbol_table.h"
#include "platform/ports.h"
#include "screen_fixture.h"

namespace pcscreen {
namespace {

using namespace testing_support;
using vpc::Config;
using vpc::VirtualPC;

// Scripts reach the machine without being handed it, so a test keeps a VirtualPC alive while it
// calls run.
class ScreenBindingsTest : public ScreenTest {
protected:
    // Runs the script and returns what its `?` statements printed.
    std::string run(const std::string& script) {
        std::ostringstream output;
        const runtime::SymbolTable symbols = runtime::SymbolTable::library();
        const auto error = runtime::Interpreter(symbols, output).run(script);
        // A script error fails the test but does not stop it, and what was printed up to then is
        // still returned.
        EXPECT_FALSE(error.has_value()) << (error ? error->message : "");
        return output.str();
    }
};

TEST_F(ScreenBindingsTest, ClsColourAndTextByParameterCount) {
    struct Case {
        const char* script;
        const char* pattern;
        uint8_t attribute;
    };
    // A lone -1 fills with attribute 0xFF, while -2, or -1 followed by a text, takes the STANDARD
    // colour, here 30 or 0x1E. An empty text, or one that is not a string, leaves blanks.
    const Case cases[] = {
        {"STANDARD(30)\nCLS()", " ", 0x1E},
        {"CLS(112)", " ", 0x70},
        {"CLS(7, \"\")", " ", 0x07},
        {"CLS(7, 5)", " ", 0x07},
        {"STANDARD(30)\nCLS(-2)", " ", 0x1E},
        {"CLS(-1)", " ", 0xFF},
        {"STANDARD(30)\nCLS(-1, \"ab\")", "ab", 0x1E},
        {"CLS(7, \"ab\")", "ab", 0x07},
        {"CLS(NIL)", " ", 0x00},  // passed, not a number: colour 0
        {"CLS(\"x\")", " ", 0x00},
        {"CLS(79, \"#\")", "#", 0x4F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The fixture resets the records only around the whole test, so without this a
        // STANDARD(30) would carry over into the next case.
        videoState = VideoState{};
        VirtualPC pc;
        fillWithCanary(pc);
        run(c.script);
        const std::string pattern = c.pattern;
        for (int i = 0; i < 80 * 25; ++i) {
            // The pattern runs on from row to row by cell number and does not restart at column 0.
            const uint16_t expected =
                makeCell(static_cast<uint8_t>(pattern[i % pattern.size()]), c.attribute);
            ASSERT_EQ(cellAt(pc, 0, i), expected) << "cell " << i;
        }
        // Row 25 is the first one below the screen, where the fill must have stopped.
        EXPECT_EQ(cellAt(pc, 25, 0), canary);
    }
}

TEST_F(ScreenBindingsTest, PrintTextAndFields) {
    struct Case {
        const char* script;
        std::string expected;  // columns 9 to 16 of row 3; '.': untouched
    };
    // The fifth parameter is the field's width, padded with spaces, and the sixth the first
    // character to print, counted from 1. Start 3 of ABCDEF gives CDEF, start 6 gives F and three
    // spaces, and start 9 of ABC gives four spaces; 0 counts as 1. Without a width the whole text
    // is written.
    const Case cases[] = {
        {"PRINT(3, 10, \"ABCDEF\", 7, 4)", ".ABCD..."},
        {"PRINT(3, 10, \"AB\", 7, 4)", ".AB  ..."},
        {"PRINT(3, 10, \"ABCDEF\", 7, 4, 3)", ".CDEF..."},
        {"PRINT(3, 10, \"ABCDEF\", 7, 4, 6)", ".F   ..."},
        {"PRINT(3, 10, \"ABC\", 7, 4, 9)", ".    ..."},
        {"PRINT(3, 10, \"ABCDEF\", 7, 4, 0)", ".ABCD..."},
        {"PRINT(3, 10, \"ABCDEF\", 7, 4, 1)", ".ABCD..."},
        {"PRINT(3, 10, \"ABC\", 7, 0)", "........"},
        {"PRINT(3, 10, \"ABCDEF\", 7)", ".ABCDEF."},
        {"PRINT(3, 10, \"ABC\")", ".ABC...."},
        {"PRINT(3, 10)", "........"},
        {"PRINT(3, 10, \"ABC\", 7, 4, 1, 0)", "........"},
        // A text that is not a string writes nothing, not even the field's spaces.
        {"PRINT(3, 10, 5)", "........"},
        {"PRINT(3, 10, NIL, 7, 4)", "........"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        videoState = VideoState{};
        VirtualPC pc;
        fillWithCanary(pc);
        run(c.script);
        EXPECT_EQ(charsAt(pc, 3, 9, 8), c.expected);
    }
}

TEST_F(ScreenBindingsTest, PrintColour) {
    struct Case {
        const char* script;
        uint8_t attribute;
    };
    // A missing or negative colour means the STANDARD one, but a passed value that is not a number
    // means 0. Only the low byte counts: 300 is 0x12C and gives 0x2C.
    const Case cases[] = {
        {"STANDARD(30)\nPRINT(0, 0, \"A\")", 0x1E},
        {"STANDARD(30)\nPRINT(0, 0, \"A\", -5)", 0x1E},
        {"PRINT(0, 0, \"A\", 300)", 0x2C},
        {"STANDARD(30)\nPRINT(0, 0, \"A\", \"x\")", 0x00},  // passed, not a number
        {"STANDARD(30)\nPRINT(0, 0, \"A\", NIL, 1)", 0x00},
        {"PRINT(0, 0, \"A\", ATOATTR(\"+W/R\"))", 0x4F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        videoState = VideoState{};
        VirtualPC pc;
        run(c.script);
        EXPECT_EQ(cellAt(pc, 0, 0), makeCell('A', c.attribute));
    }
}

TEST_F(ScreenBindingsTest, PrintCutsAtTheEndAndRunsOnAcrossRows) {
    VirtualPC pc;
    fillWithCanary(pc);
    // From column 75 of the last row five cells are left, so FGHIJ is dropped. Column -1 of row 1
    // is the last cell of row 0, so AB straddles the two rows.
    run("PRINT(24, 75, \"ABCDEFGHIJ\")\nPRINT(0, -1, \"XY\")\nPRINT(1, -1, \"AB\")");
    EXPECT_EQ(charsAt(pc, 24, 74, 6), ".ABCDE");
    // The canary also fills the memory below the screen, so text written past the end would show
    // here.
    EXPECT_EQ(charsAt(pc, 25, 0, 5), ".....");
    EXPECT_EQ(charsAt(pc, 0, 78, 4), ".AB.");
    EXPECT_TRUE(pc.strayStores().empty());
}

TEST_F(ScreenBindingsTest, StandardReturnsThePreviousValue) {
    VirtualPC pc;
    // Each call prints the value from before it. -1 changes nothing, 300 is kept whole, and a
    // string or NIL stores 0, which the call after it prints.
    EXPECT_EQ(run("? STANDARD()\n? STANDARD(30)\n? STANDARD()\n? STANDARD(-1)\n? STANDARD()\n"
                  "? STANDARD(300)\n? STANDARD(\"x\")\n? STANDARD(NIL)\n? STANDARD()"),
              "7\n7\n30\n30\n30\n30\n300\n0\n0\n");
}

TEST_F(ScreenBindingsTest, AtoattrConvertsAndGivesZeroWithoutAString) {
    VirtualPC pc;
    // W/B is 0x17, or 23. In *+GR/BG the blink bit 128, background 48, bright bit 8 and foreground
    // 6 add up to 190.
    EXPECT_EQ(run("? ATOATTR(\"W/B\")\n? ATOATTR(\"*+GR/BG\")\n? ATOATTR()\n? ATOATTR(5)\n"
                  "? ATOATTR(NIL)\n? ATOATTR(\"\")"),
              "23\n190\n0\n0\n0\n0\n");
}

TEST_F(ScreenBindingsTest, SetSnowQueriesWithoutAParameterOrWithNil) {
    {
        // The block ends this machine's life before the MDA one is made.
        VirtualPC pc;
        EXPECT_EQ(run("? SETSNOW()\n? SETSNOW(1)\n? SETSNOW(NIL)\n? SETSNOW(-1)\n? SETSNOW()\n"
                      "? SETSNOW(0)\n? SETSNOW()"),
                  "0\n0\n1\n1\n1\n1\n0\n");
    }
    videoState = VideoState{};
    Config mda;
    mda.adapter = vpc::Adapter::mda;
    VirtualPC pc(mda);
    // The second 0 shows that the MDA machine refused the 1.
    EXPECT_EQ(run("? SETSNOW(1)\n? SETSNOW()"), "0\n0\n");
}

TEST_F(ScreenBindingsTest, SetSnowMakesPrintWaitForRetrace) {
    Config cga;
    cga.adapter = vpc::Adapter::cga;
    VirtualPC pc(cga);
    run("SETSNOW(1)\nPRINT(0, 0, \"AB\", 7, 4)");
    // The field is four cells wide, so 8 reads of the status port come to two for each cell.
    EXPECT_GE(pc.portReads(ports::colourStatus), 8u);
    EXPECT_EQ(charsAt(pc, 0, 0, 4), "AB  ");
    // The interrupt flag has to be on again once the waiting writes are over.
    EXPECT_TRUE(pc.interruptsEnabled());
}

}  // namespace
}  // namespace pcscreen
