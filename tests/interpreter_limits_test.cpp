// The interpreter holds one statement's tree at a time, and a statement's tree is bounded: one of
// more values, calls and sums than that is refused before anything runs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/runtime/interpreter.h"
#include "host/runtime/script_parser.h"

namespace {

using pcscreen::runtime::Interpreter;
using pcscreen::runtime::maxStatementTerms;
using pcscreen::runtime::SymbolTable;

struct Outcome {
    std::string output;
    std::string error;  // FILE:LINE:COL: message, or empty
};

Outcome run(const std::string& script) {
    const SymbolTable symbols = SymbolTable::library();
    std::ostringstream out;
    const Interpreter interpreter(symbols, out);
    const auto error = interpreter.run(script);
    return {out.str(), error ? pcscreen::runtime::formatScriptError("s.prg", *error) : ""};
}

// "SETSNOW(,,...)" with this many empty positions: one call and as many NIL values.
std::string callWithNils(size_t nils) {
    return "SETSNOW(" + std::string(nils - 1, ',') + ")";
}

TEST(InterpreterLimits, AStatementOfTooManyTermsIsRefusedAndNothingRuns) {
    // Three calls of 21844 parameters inside a fourth: 65536 nodes in all.
    const std::string inner = callWithNils(21844);
    EXPECT_EQ(run("SETSNOW(" + inner + "," + inner + "," + inner + ")\n").error, "");

    const std::string tooMany =
        "SETSNOW(" + inner + "," + inner + "," + callWithNils(21845) + ")\n";
    const Outcome refused = run("? 'first'\n" + tooMany);
    EXPECT_EQ(refused.output, "");
    EXPECT_EQ(refused.error.rfind("s.prg:2:", 0), 0u) << refused.error;
    EXPECT_NE(refused.error.find(": more than 65536 values, calls and sums in one statement"),
              std::string::npos)
        << refused.error;
}

TEST(InterpreterLimits, LiteralsThatBeginASumTakeOneNode) {
    std::string ones = "? 0.5";
    std::string words = "? 'a'";
    for (size_t i = 0; i < 2 * maxStatementTerms; ++i) {
        ones += "+1";
        words += "+'b'";
    }
    EXPECT_EQ(run(ones + "\n").output, std::to_string(2 * maxStatementTerms) + ".5\n");
    EXPECT_EQ(run(words + "\n").output, "a" + std::string(2 * maxStatementTerms, 'b') + "\n");
    // Added in the order evaluation adds them, and no further: a type error keeps its place.
    EXPECT_EQ(run("? 9007199254740992+1+1\n").output, "9007199254740992\n");
    EXPECT_EQ(run("? 1+2+'c'+3\n").error, "s.prg:1:6: cannot add a number and a string");
    EXPECT_EQ(run("? SETSNOW()+1+1\n").output, "2\n");
}

TEST(InterpreterLimits, ManyStatementsRunOneAfterAnother) {
    std::string script;
    std::string printed;
    for (int i = 0; i < 20000; ++i) {
        script += "? " + std::to_string(i) + "\n";
        printed += std::to_string(i) + "\n";
    }
    script += "? 1 + 'a'\n";
    const Outcome outcome = run(script);
    EXPECT_EQ(outcome.error, "s.prg:20001:5: cannot add a number and a string");
    EXPECT_EQ(outcome.output, printed);
}

}  // namespace
