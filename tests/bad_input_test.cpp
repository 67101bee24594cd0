// Bad input through the script functions and the command line: coordinates far outside the
// screen, strings shorter than what a routine takes, and script files that are binary, huge or
// hold a megabyte on one line. Each gets a sound answer: nothing stored outside the screen,
// nothing read past a string's terminating zero (the parameter interface hands out buffers of
// exact size, which a sanitizer build checks), and a run or one clean error line.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli_process.h"
#include "core/binding/box_functions.h"
#include "core/binding/colour_functions.h"
#include "core/binding/keyboard_functions.h"
#include "core/binding/screen_functions.h"
#include "core/binding/static_records.h"
#include "core/boxes/box_settings.h"
#include "core/boxes/shadow_settings.h"
#include "core/keyboard/key_buffer_state.h"
#include "core/keyboard/key_driver_state.h"
#include "core/video/video_state.h"
#include "host/runtime/call_parameters.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "screen_store_bounds.h"

namespace pcscreen {
namespace {

using runtime::Nil;
using runtime::Value;
using vpc::Adapter;
using vpc::VirtualPC;

class BadInputTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() { resetStaticRecords(); }
};

Value call(binding::ScriptFunction f, std::vector<Value> parameters) {
    return runtime::callScriptFunction(f, std::move(parameters));
}

TEST_F(BadInputTest, CoordinatesOutsideTheScreenStoreNothingOutsideIt) {
    struct Machine {
        Adapter adapter;
        uint16_t columns, rows;
        uint8_t page;
    };
    const Machine machines[] = {
        {Adapter::vga, 80, 25, 0}, {Adapter::vga, 80, 25, 3}, {Adapter::ega, 132, 43, 0},
        {Adapter::cga, 40, 25, 3}, {Adapter::mda, 80, 25, 0}, {Adapter::vga, 132, 50, 1},
    };
    // Rows outside 0-255, and columns whose doubled value wraps the 16-bit offset.
    const double coordinates[] = {256,   300, -1,   -256,  32767, -32768, 65535,
                                  65536, 1e6, -1e6, 16384, 16383, 32700,  -16385};
    const std::string text(200, 'x');
    const std::vector<std::pair<const char*, binding::ScriptFunction>> functions = {
        {"PRINT", PRINT}, {"BOX", BOX}, {"MAKESHADOW", MAKESHADOW}};
    for (const Machine& m : machines) {
        for (const double a : coordinates) {
            for (const double b : {0.0, 5.0, 79.0, a}) {
                SCOPED_TRACE(::testing::Message()
                             << vpc::adapterName(m.adapter) << " " << m.columns << "x" << m.rows
                             << " page " << int{m.page} << ", " << a << ", " << b);
                reset();
                vpc::Config config;
                config.adapter = m.adapter;
                config.columns = m.columns;
                config.rows = m.rows;
                config.page = m.page;
                VirtualPC pc(config);
                pc.setLogging(true);
                call(PRINT, {a, b, text});
                call(PRINT, {b, a, text, -1.0, 300.0, 2.0});
                call(BOX, {a, b, b, a, Nil{}, 7.0, 3.0, 8.0, std::string("ab\x01")});
                call(BOX, {b, a, a, b});
                call(MAKESHADOW, {a, a, b, b});
                call(MAKESHADOW, {b, a, a, b});
                testing_support::expectStoresOnTheScreen(pc);
            }
        }
    }
}

// BIOS data that describes a screen larger than the 32 KiB of text video memory: a column count
// of FFFFh or 7FFFh, or 256 rows of 200 columns. Boxes and shadows are clamped to that screen,
// but their cells beyond text video memory must not be stored.
TEST_F(BadInputTest, BoxesAndShadowsOnAScreenLargerThanVideoMemoryStayInsideIt) {
    struct Case {
        const char* name;
        uint16_t columns;
    };
    // 7FFFh columns make rows of FFFEh bytes: a shadow row above the rectangle is reached with
    // FFFFh such rows, which must wrap at 16 bits rather than overflow.
    for (const Case& c : {Case{"FFFFh columns", 0xFFFF}, Case{"7FFFh columns", 0x7FFF},
                          Case{"256 rows of 200 columns", 200}}) {
        for (const double snow : {0.0, 1.0}) {
            SCOPED_TRACE(::testing::Message() << c.name << (snow != 0 ? ", snow checking" : ""));
            reset();
            vpc::Config config;
            config.adapter = Adapter::ega;
            config.pokes = {{bios::dataSegment, bios::screenRowsMinusOne, 0xFF, false},
                            {bios::dataSegment, bios::screenColumns, c.columns, true}};
            VirtualPC pc(config);
            call(SETSNOW, {snow});
            call(SETSHADOW, {true});
            call(BOXTITLE, {std::string(40, 'T'), 0.0});
            call(BOX, {0.0, 0.0, 300.0, 300.0, std::string("123456789"), 7.0, 3.0, 8.0});
            for (const double position : {1.0, 2.0, 3.0, 4.0, 6.0, 7.0, 8.0, 9.0}) {
                call(SHADOWTYPE, {position, 7.0, std::string("ab\x01")});
                call(MAKESHADOW, {0.0, 0.0, 300.0, 300.0});
                call(MAKESHADOW, {5.0, 5.0, 250.0, 150.0});
            }
            EXPECT_TRUE(pc.strayStores().empty());
            EXPECT_TRUE(pc.interruptsEnabled());
            if (c.columns == 200) {
                // The rows inside video memory were drawn (rows whose offsets wrap at 16 bits
                // land there too).
                EXPECT_NE(pc.wordAt(pc.textSegment(), 0), 0x0720);
                EXPECT_NE(pc.wordAt(pc.textSegment(), 2 * 200 * 81), 0x0720);
            }
        }
    }
}

// Strings of none, one and two characters where a routine takes three or more.
TEST_F(BadInputTest, ShortStringsAreNotReadPastTheirEnd) {
    VirtualPC pc;
    call(SHADOWTYPE, {3.0, 112.0, std::string()});
    EXPECT_EQ(shadowSettings.horizontalChar, 0);
    EXPECT_EQ(shadowSettings.verticalChar, 0);
    EXPECT_EQ(shadowSettings.doubleWidth, 0);
    call(SHADOWTYPE, {3.0, 112.0, std::string("a")});
    EXPECT_EQ(shadowSettings.horizontalChar, 'a');
    EXPECT_EQ(shadowSettings.verticalChar, 0);
    EXPECT_EQ(shadowSettings.doubleWidth, 0);

    for (const char* frame : {"", "A", "AB", "ABCDEFG"}) {
        SCOPED_TRACE(frame);
        call(BOX, {1.0, 1.0, 5.0, 9.0, std::string(frame), 7.0, 3.0, 8.0, std::string(frame)});
        call(BOXFRAME, {std::string(frame)});
        call(BOXTITLE, {std::string(frame), 1.0, 7.0});
        call(BOX, {1.0, 1.0, 5.0, 9.0});
    }
    // The last frame and title stand in the box: seven characters replace the first seven
    // positions, and the title keeps its own length.
    EXPECT_EQ(pc.byteAt(pc.textSegment(), 2 * (80 + 1)), 'A');
    EXPECT_EQ(boxSettings.titleLength, 7);

    for (const char* colour : {"", "/", "W", "W/", "/B", "+", "*"}) {
        SCOPED_TRACE(colour);
        call(ATOATTR, {std::string(colour)});
    }
    EXPECT_EQ(call(NSTUFFSTR, {std::string()}), Value(0.0));
    call(CLS, {7.0, std::string()});
    call(PRINT, {0.0, 0.0, std::string(), 7.0, 5.0, 3.0});
    EXPECT_TRUE(pc.strayStores().empty());
}

// --- script files -------------------------------------------------------------------------

bool oneLineNaming(const std::string& err, const std::string& file) {
    return err.find('\n') == err.size() - 1 && err.rfind(file + ":", 0) == 0;
}

TEST(BadScriptFiles, BinaryFilesGiveOneErrorLine) {
    std::mt19937 random(9);
    for (int round = 0; round < 4; ++round) {
        std::string bytes(4096, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random());
        }
        bytes[0] = static_cast<char>(0x80 | round);  // never a comment or a blank line
        const cli_test::TempFile file(bytes);
        const cli_test::ProcessResult r = cli_test::runPcscreen({"run", file.path()});
        EXPECT_EQ(r.status, 2) << round;
        EXPECT_TRUE(oneLineNaming(r.err, file.path())) << r.err;
    }
}

TEST(BadScriptFiles, HugeFilesAndMegabyteLinesRunOrGiveOneErrorLine) {
    const size_t megabyte = 1 << 20;
    std::string huge;
    while (huge.size() < 16 * megabyte) {
        huge += "* a comment line that the reader skips, over and over again\n";
    }
    huge += "PRINT(0, 0, \"end\")\n";
    struct Case {
        const char* name;
        std::string script;
        int status;
    };
    const Case cases[] = {
        {"16 MiB of comments, then a call", huge, 0},
        {"a megabyte string on one line", "PRINT(1, 0, \"" + std::string(megabyte, 'y') + "\")\n",
         0},
        {"a megabyte name", std::string(megabyte, 'N') + "()\n", 2},
        {"a megabyte of binary on one line", std::string(megabyte, '\x01'), 2},
        {"a megabyte of parameters", "CLS(" + std::string(megabyte, ',') + ")\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cli_test::TempFile file(c.script);
        const cli_test::ProcessResult r =
            cli_test::runPcscreen({"run", "--dump", "text", file.path()});
        EXPECT_EQ(r.status, c.status);
        if (c.status == 0) {
            EXPECT_TRUE(r.err.empty()) << r.err;
        } else {
            EXPECT_TRUE(oneLineNaming(r.err, file.path())) << r.err.substr(0, 200);
            EXPECT_LT(r.err.size(), 400u);
        }
    }
}

}  // namespace
}  // namespace pcscreen
