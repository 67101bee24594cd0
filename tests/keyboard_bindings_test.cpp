// The keyboard's script functions, called through the parameter interface and through
// `pcscreen run`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_process.h"
#include "core/binding/keyboard_functions.h"
#include "host/runtime/call_parameters.h"
#include "host/runtime/process_exit.h"
#include "keyboard_fixture.h"

namespace pcscreen::testing {
namespace {

using runtime::callScriptFunction;
using runtime::Nil;
using runtime::Value;
using vpc::VirtualPC;

using BindingTest = KeyboardTest;

// Checks the script-callable keyboard functions by two routes: direct calls on a virtual PC, and
// scripts run by the command, judged by exit status, output and state dump. The direct tests
// compare results with the words left in the machine's key buffer. The fixture's machine()
// replaces the previous PC, so a case that calls it starts with the keys it names and no others.
// Command-line tests set up keys by option or by stuffing them in the script, then read them back
// with KEYPASS or from the dump.
struct NstuffCase {
    const char* name;
    std::vector<Value> parameters;
    uint16_t word;
};

TEST_F(BindingTest, NstuffStoresTheWordOfItsCode) {
    // Codes without a table entry of their own fit one sum: subtract 256 in 16 bits and swap the
    // bytes. 600 - 256 = 0x0158 gives 0x5801, and -100 (0xFF9C) becomes 0xFE9C, giving 0x9CFE.
    // Missing, NIL and non-numeric parameters count as code 0.
    const NstuffCase cases[] = {
        {"A", {65.0}, 0x0041},
        {"Enter", {13.0}, 0x000D},
        {"F1", {28.0}, 0x3B00},
        {"F2", {-1.0}, 0x3C00},
        {"Alt-F12", {-47.0}, 0x8C00},
        {"Alt-C", {302.0}, 0x2E00},
        {"Alt-=", {387.0}, 0x8300},
        {"PgDn, not character 3", {3.0}, 0x5100},
        {"Home, not character 1", {1.0}, 0x4700},
        {"no parameter", {}, 0x0000},
        {"NIL", {Nil{}}, 0x0000},
        {"a string is not numeric", {std::string("A")}, 0x0000},
        {"256", {256.0}, 0x0000},
        {"511", {511.0}, 0xFF00},
        {"512", {512.0}, 0x0001},
        {"600", {600.0}, 0x5801},
        {"-48", {-48.0}, 0xD0FE},
        {"-100", {-100.0}, 0x9CFE},
        {"65535 arrives as -1", {65535.0}, 0x3C00},
        {"a fraction is truncated", {65.9}, 0x0041},
    };
    for (const NstuffCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine per case keeps the previous case's word out of the comparison below.
        VirtualPC& vpc = machine();
        const Value result = callScriptFunction(__NSTUFF, c.parameters);
        EXPECT_EQ(result, Value{Nil{}});
        // Exactly one word is expected even for code 0: a call without a parameter stores 0x0000
        // instead of storing nothing.
        EXPECT_EQ(vpc.waitingKeys(), (std::vector<uint16_t>{c.word}));
    }
}

TEST_F(BindingTest, NstuffIntoAFullBufferStoresNothingAndSaysNothing) {
    // Fifteen words fill the buffer, the capacity the state dump reports further down.
    const std::vector<uint16_t> full(15, 0x1E61);
    VirtualPC& vpc = machine(full);
    // The result is NIL whether or not the key fitted, so a script cannot tell from it that the
    // key was dropped.
    EXPECT_EQ(callScriptFunction(__NSTUFF, {65.0}), Value{Nil{}});
    EXPECT_EQ(vpc.waitingKeys(), full);
}

TEST_F(BindingTest, KeypassReturnsOnePassesKey) {
    machine({0x3B00, 0x1E61});
    // A word with a zero low byte is translated by its high byte (0x3B00 to 28); 0x1E61 yields its
    // low byte, 0x61 = 97.
    EXPECT_EQ(callScriptFunction(KEYPASS, {}), Value{28.0});
    EXPECT_EQ(callScriptFunction(KEYPASS, {}), Value{97.0});
    // Both keys are used up by now, and an empty buffer answers 0 at once instead of waiting.
    EXPECT_EQ(callScriptFunction(KEYPASS, {}), Value{0.0});
}

TEST_F(BindingTest, NstuffstrReturnsTheCountStored) {
    struct Case {
        const char* name;
        std::vector<Value> parameters;
        double count;
    };
    // The second string has 20 characters, of which the first 15 fit. A parameter that is not a
    // string counts as an empty one.
    const Case cases[] = {
        {"three", {std::string("abc")}, 3},
        {"cut off at the capacity", {std::string("ABCDEFGHIJKLMNOPQRST")}, 15},
        {"empty", {std::string("")}, 0},
        {"missing", {}, 0},
        {"a number", {65.0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not once per case, so the records are put back here.
        resetRecords();
        VirtualPC& vpc = machine();
        EXPECT_EQ(callScriptFunction(NSTUFFSTR, c.parameters), Value{c.count});
        EXPECT_EQ(vpc.waitingKeys().size(), static_cast<size_t>(c.count));
    }
}

// --- through the command line ---------------------------------------------------------------

// The integers of the first `"name": [...]` array in a state dump.
std::vector<long> dumpedArray(const std::string& dump, const std::string& name) {
    std::vector<long> values;
    // The quotes, colon, space and bracket are part of the search, so the dump must keep this
    // exact spacing.
    const size_t at = dump.find("\"" + name + "\": [");
    if (at == std::string::npos) {
        // ASSERT macros need a void function, so the failure is recorded here and the caller gets
        // an empty vector.
        ADD_FAILURE() << name << " not in the dump";
        return values;
    }
    const char* p = dump.c_str() + dump.find('[', at) + 1;
    // Expects decimal integers parted by commas or spaces and closed by a bracket; an empty array
    // skips the loop.
    while (*p != ']') {
        char* end = nullptr;
        values.push_back(std::strtol(p, &end, 10));
        p = end;
        while (*p == ',' || *p == ' ') {
            ++p;
        }
    }
    return values;
}

TEST(KeyboardCli, KeypassReadsTheKeysGiven) {
    const cli_test::ProcessResult run =
        cli_test::runScript("? KEYPASS()\n? KEYPASS()\n", {"--key", "0x3B00", "--key", "0x1E61"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "28\n97\n");
}

TEST(KeyboardCli, NstuffWordsShowInTheStateDump) {
    const cli_test::ProcessResult run = cli_test::runScript(
        "__NSTUFF(65)\n__NSTUFF(28)\n__NSTUFF(-47)\n__NSTUFF(3)\n__NSTUFF(600)\n"
        "__NSTUFF(-100)\n__NSTUFF()\n? NSTUFFSTR(\"hi\")\n",
        {"--dump", "state"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("2\n"));
    EXPECT_EQ(dumpedArray(run.out, "words"), (std::vector<long>{0x0041, 0x3B00, 0x8C00, 0x5100,
                                                                0x5801, 0x9CFE, 0x0000, 'h', 'i'}));
    EXPECT_NE(run.out.find("\"bufferCapacity\": 15"), std::string::npos);
    EXPECT_NE(run.out.find("\"abortKey\": 302"), std::string::npos);
    EXPECT_EQ(dumpedArray(run.out, "scriptCode").size(), 65u);
    EXPECT_EQ(run.out.find("keyFilter"), std::string::npos);
    EXPECT_EQ(run.out.find("handler"), std::string::npos);
}

TEST(KeyboardCli, StuffedCodesReadBackTheSame) {
    // Keys come back in the order stuffed. 286 travels as 0x1E00 (286 - 256 = 0x1E) and is
    // translated back on reading.
    const cli_test::ProcessResult run = cli_test::runScript(
        "__NSTUFF(-47)\n__NSTUFF(5)\n__NSTUFF(286)\n__NSTUFF(65)\n"
        "? KEYPASS()\n? KEYPASS()\n? KEYPASS()\n? KEYPASS()\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "-47\n5\n286\n65\n");
}

TEST(KeyboardCli, AbortKeyEndsTheRunWhereItIsRead) {
    const cli_test::ProcessResult run = cli_test::runScript(
        "? \"before\"\n? KEYPASS()\n? \"after\"\n", {"--key", "0x2E00", "--dump", "state"});
    EXPECT_EQ(run.status, runtime::abortExitStatus);
    // What ran stays printed, and the dump of the machine the abort key left follows.
    EXPECT_EQ(run.out.rfind("before\n{", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\"lastKey\": 302,"), std::string::npos);
    EXPECT_EQ(run.out.find("after"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(KeyboardCli, StuffedAbortKeyEndsTheRunToo) {
    // Stuffing 302 stores the same word 0x2E00, so a key from the script aborts just as one given
    // by option does.
    const cli_test::ProcessResult run =
        cli_test::runScript("__NSTUFF(302)\n? KEYPASS()\n? \"after\"\n");
    EXPECT_EQ(run.status, runtime::abortExitStatus);
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace pcscreen::testing
