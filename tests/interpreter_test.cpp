/*
 * Runs short scripts through a new Interpreter each time and compares what was printed, the error
 * and, through a statement hook, the lines that ran. The fixture adds five native functions to the
 * library's symbol table; they take parameters and give results through binding calls such as
 * _parni and _retni, so a script exercises both sides of a call. ARGS leaves its parameters in the
 * shared lastArgs, which a test reads after the run. Parse errors are expected before anything
 * runs, run-time errors after the earlier statements have had their effect.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/binding/extend.h"
#include "host/runtime/call_parameters.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/script_parser.h"

namespace {

using pcscreen::runtime::Interpreter;
using pcscreen::runtime::Nil;
using pcscreen::runtime::ScriptError;
using pcscreen::runtime::SymbolTable;
using pcscreen::runtime::Value;

// The parameters of the last ARGS call, as it received them.
std::vector<Value> lastArgs;

// Parameters are numbered from 1. Sets no result, so "? ARGS()" prints NIL.
void args() {
    lastArgs.clear();
    const pcscreen::runtime::CallParameters* call = pcscreen::runtime::currentCall();
    for (int n = 1; n <= call->count(); ++n) {
        lastArgs.push_back(*call->parameter(n));
    }
}

// Parameter 0 stands for the call itself: _parinfo(0) gives the number of positions, empty ones
// included, so COUNT(,,) gives 3.
void count() {
    _retni(_parinfo(0));
}
// The parameter is cut to 16 bits before the doubling and the product again after it: 65535
// arrives as -1 and gives -2.
void twice() {
    _retni(static_cast<int16_t>(2 * _parni(1)));
}
// Gives -1 where _parc has no string to offer. strlen stops at the first zero byte, and the result
// keeps 16 bits, so a length of 65536 reads as 0.
void length() {
    const char* text = _parc(1);
    _retni(text != nullptr ? static_cast<int16_t>(std::strlen(text)) : -1);
}
void isLogical() {
    _retl(_parl(1));
}

struct Outcome {
    std::string output;
    std::optional<ScriptError> error;
};

class InterpreterTest : public testing::Test {
protected:
    // Scripts find these names in any letter case. The "nearest known one" in the error tests is
    // picked from this table, so a new name close to NOSUCH would change those messages.
    InterpreterTest() : symbols_(SymbolTable::library()) {
        symbols_.add("ARGS", args);
        symbols_.add("COUNT", count);
        symbols_.add("TWICE", twice);
        symbols_.add("LEN", length);
        symbols_.add("ISLOG", isLogical);
    }

    // Collects the output whether or not the script failed, so a test can see what was printed
    // before a run-time error. The hook keeps only the pointer to hookLines, which has to outlive
    // the run.
    Outcome run(std::string_view script, std::vector<size_t>* hookLines = nullptr) {
        std::ostringstream output;
        Interpreter interpreter(symbols_, output);
        if (hookLines != nullptr) {
            interpreter.setStatementHook([hookLines](size_t line) { hookLines->push_back(line); });
        }
        Outcome outcome;
        outcome.error = interpreter.run(script);
        outcome.output = output.str();
        return outcome;
    }

    // For scripts that must succeed. The message after << is evaluated only when the check fails,
    // so the empty optional is not dereferenced on success.
    std::string printed(std::string_view script) {
        const Outcome outcome = run(script);
        EXPECT_FALSE(outcome.error) << script << ": " << outcome.error->message;
        return outcome.output;
    }

    SymbolTable symbols_;
};

TEST_F(InterpreterTest, EmptyPositionsPassNilAndCount) {
    struct Case {
        const char* call;
        size_t count;
    };
    const Case cases[] = {
        {"ARGS()", 0},   {"ARGS( )", 0},     {"ARGS(,)", 2},   {"ARGS(1,)", 2},
        {"ARGS(,1)", 2}, {"ARGS( , , )", 3}, {"ARGS(NIL)", 1}, {"ARGS(1, 2, 6, 12, , 30)", 6},
    };
    for (const Case& c : cases) {
        // Nine stale values, a count that no case expects: a call that never reached ARGS would
        // show up as 9.
        lastArgs.assign(9, Value(1.0));
        EXPECT_EQ(printed(c.call), "");
        EXPECT_EQ(lastArgs.size(), c.count) << c.call;
    }
    // Still the parameters of the last case, ARGS(1, 2, 6, 12, , 30): the empty fifth position
    // holds NIL and 30 keeps its place as the sixth.
    EXPECT_EQ(lastArgs[4], Value(Nil{}));
    EXPECT_EQ(lastArgs[5], Value(30.0));
    EXPECT_EQ(printed("? COUNT(,,)"), "3\n");
}

TEST_F(InterpreterTest, LiteralsReachFunctionsExactly) {
    EXPECT_EQ(printed("ARGS(-12, +3, 1.5, -.5, 7., \"it's\", '\"', .T., .f., nil)"), "");
    const std::vector<Value> expected = {
        -12.0, 3.0, 1.5, -0.5, 7.0, std::string("it's"), std::string("\""), true, false, Nil{}};
    EXPECT_EQ(lastArgs, expected);
    // Strings hold any byte, a zero byte too; _parc stops at it.
    EXPECT_EQ(printed(std::string("ARGS(\"a\0\xFF\x01\")", 12)), "");
    // The script was built with an explicit length of 12, as a plain literal would end at its zero
    // byte. The expected string needs its length of 4 for the same reason.
    EXPECT_EQ(lastArgs, std::vector<Value>{std::string("a\0\xFF\x01", 4)});
    EXPECT_EQ(printed(std::string("? LEN(\"a\0b\")", 12)), "1\n");
}

TEST_F(InterpreterTest, NestedCallsChrAndPlus) {
    EXPECT_EQ(printed("? TWICE(TWICE(3))"), "12\n");
    // The inner call fills one position of the outer one whatever it was given: its result 2 and
    // the 3 make two parameters.
    EXPECT_EQ(printed("? COUNT(COUNT(1, 2), 3)"), "2\n");
    EXPECT_EQ(printed("? \"A\" + CHR(66) + 'C'"), "ABC\n");
    EXPECT_EQ(printed("? CHR(TWICE(33))"), "B\n");
    EXPECT_EQ(printed("? CHR(0) + CHR(255)"), std::string("\0\xFF\n", 3));
    EXPECT_EQ(printed("? 1 + 2.5+TWICE(2)"), "7.5\n");
    EXPECT_EQ(printed("? LEN(\"ab\" + CHR(1))"), "3\n");
    EXPECT_EQ(printed("? ISLOG(.T.)\n? ISLOG(1)\n? ARGS()"), ".T.\n.F.\nNIL\n");
    EXPECT_EQ(printed("? twice(65535)\n? Twice(1.9)"), "-2\n2\n");
}

TEST_F(InterpreterTest, SkipsBlankAndCommentLinesAndReadsCrlf) {
    std::vector<size_t> lines;
    const Outcome outcome =
        run("\n  // note\r\n* star\n\t# hash\n? 1\r\n   \nCOUNT()\n? 2", &lines);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.output, "1\n2\n");
    // Line numbers count the skipped lines too, and the last statement needs no line end. COUNT()
    // as a statement runs but prints nothing.
    EXPECT_EQ(lines, (std::vector<size_t>{5, 7, 8}));
}

// Lines and columns count from 1. A missing expression is reported one past the end of the text, a
// failed sum at its plus sign: in "a"+"b"+1 the first sum succeeds, so the error stands at the
// second plus, column 10.
TEST_F(InterpreterTest, ErrorsGiveLineColumnAndMessage) {
    struct Case {
        std::string script;
        size_t line;
        size_t column;
        std::string message;
    };
    const Case cases[] = {
        {"NOSUCH()", 1, 1, "unknown function NOSUCH (the nearest known one is COUNT)"},
        {"// c\n\n  ? 1 + nosuch(1)", 3, 9,
         "unknown function nosuch (the nearest known one is COUNT)"},
        {"? 1 +", 1, 6, "expected an expression"},
        {"?", 1, 2, "expected an expression"},
        {"? \"abc", 1, 3, "unterminated string"},
        {"ARGS('abc\")", 1, 6, "unterminated string"},
        {"ARGS(1 2)", 1, 8, "expected ',' or ')', found character '2'"},
        {"ARGS(1", 1, 7, "missing ')' for the '(' at column 5"},
        {"ARGS", 1, 5, "expected '(' after ARGS"},
        {"1 + 2", 1, 1, "a statement is a call or '? expression'"},
        {"NIL", 1, 1, "a statement is a call or '? expression'"},
        {"? 1 2", 1, 5, "unexpected character '2'"},
        {"COUNT() COUNT()", 1, 9, "unexpected character 'C'"},
        {"? 1 - 2", 1, 5, "unexpected character '-'"},
        {"? .X.", 1, 3, "unexpected character '.'"},
        {"? NIL(1)", 1, 6, "unexpected character '('"},
        {std::string("? \0", 3), 1, 3, "unexpected byte 0x00"},
        {"? \x1B[2J", 1, 3, "unexpected byte 0x1B"},
        {"? 1\r\r", 1, 4, "unexpected byte 0x0D"},
        {"? " + std::string(400, '9'), 1, 3, "number out of range"},
        {"? CHR()", 1, 3, "CHR takes one number"},
        {"? CHR(1, 2)", 1, 3, "CHR takes one number"},
        {"? CHR(,)", 1, 3, "CHR takes one number"},
        // Errors found while running.
        {"? 1\n? 1 + \"a\"", 2, 5, "cannot add a number and a string"},
        {"? \"a\" + NIL", 1, 7, "cannot add a string and NIL"},
        {"? .T. + .T.", 1, 7, "cannot add a logical and a logical"},
        {"? \"a\"+\"b\"+1", 1, 10, "cannot add a string and a number"},
        {"? CHR(256)", 1, 3, "CHR needs a whole number from 0 to 255, not 256"},
        {"? CHR(-1)", 1, 3, "CHR needs a whole number from 0 to 255, not -1"},
        {"? CHR(1.5)", 1, 3, "CHR needs a whole number from 0 to 255, not 1.5"},
        {"? CHR('a')", 1, 3, "CHR needs a number from 0 to 255, not a string"},
        {"? CHR(NIL)", 1, 3, "CHR needs a number from 0 to 255, not NIL"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.script);
        // ASSERT rather than EXPECT, because the next lines dereference the error.
        ASSERT_TRUE(outcome.error) << c.script;
        EXPECT_EQ(outcome.error->line, c.line) << c.script;
        EXPECT_EQ(outcome.error->column, c.column) << c.script;
        EXPECT_EQ(outcome.error->message, c.message) << c.script;
    }
    EXPECT_EQ(pcscreen::runtime::formatScriptError("a.prg", ScriptError{3, 7, "oops"}),
              "a.prg:3:7: oops");
}

TEST_F(InterpreterTest, AScriptThatDoesNotParseRunsNothing) {
    std::vector<size_t> lines;
    // The unknown name in the third line is found before the first line prints or reaches the
    // hook.
    const Outcome outcome = run("? 1\nCOUNT()\nNOSUCH()", &lines);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, 3u);
    EXPECT_EQ(outcome.output, "");
    EXPECT_TRUE(lines.empty());
}

TEST_F(InterpreterTest, ARunTimeErrorStopsAtItsStatementAndKeepsWhatWasPrinted) {
    std::vector<size_t> lines;
    const Outcome outcome = run("? 1\n? 1 + 'a'\n? 2", &lines);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, 2u);
    EXPECT_EQ(outcome.output, "1\n");
    EXPECT_EQ(lines, std::vector<size_t>{1});
}

// Opens the calls without closing them. The caller appends an innermost argument and as many ')'
// as needed, or leaves them out to check that the depth limit is reported before the missing
// parentheses.
std::string nestedCalls(size_t depth) {
    std::string calls;
    for (size_t i = 0; i < depth; ++i) {
        calls += "TWICE(";
    }
    return calls;
}

// Input of about a megabyte must neither exhaust the stack nor be copied whole into a message: an
// unknown name is quoted with its first 40 characters only.
TEST_F(InterpreterTest, HugeLinesAreReadOrRefusedCleanly) {
    const size_t megabyte = 1 << 20;
    EXPECT_EQ(printed("? LEN('" + std::string(megabyte, 'x') + "') + 0"), "0\n")
        << "a megabyte string reaches _parc whole; LEN's 16-bit result wraps to 0";
    std::string sum = "? 0";
    for (size_t i = 0; i < megabyte / 2; ++i) {
        sum += "+1";
    }
    EXPECT_EQ(printed(sum), std::to_string(megabyte / 2) + "\n");

    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"? " + std::string(megabyte, 'A'), "expected '(' after " + std::string(40, 'A') + "..."},
        {nestedCalls(megabyte / 5),
         "calls nested deeper than " + std::to_string(pcscreen::runtime::maxCallNesting)},
        {"ARGS(" + std::string(megabyte, ','),
         "more than " + std::to_string(pcscreen::runtime::maxParameters) + " parameters"},
        {"? '" + std::string(megabyte, 'x'), "unterminated string"},
        {"? " + std::string(megabyte, ' '), "expected an expression"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.script);
        ASSERT_TRUE(outcome.error) << c.message;
        EXPECT_EQ(outcome.error->message, c.message);
    }
    // The deepest nesting allowed still runs.
    const size_t most = pcscreen::runtime::maxCallNesting;
    // The innermost 0 stays 0 however often TWICE doubles it, so the 16-bit result cannot wrap at
    // any depth.
    const std::string deep = "? " + nestedCalls(most) + "0" + std::string(most, ')');
    EXPECT_EQ(printed(deep), "0\n");
}

// Random bytes, and random mixes of the script's own tokens: every run either works or ends
// in one clean error line, never a crash, a hang or a control byte in the message.
TEST_F(InterpreterTest, ArbitraryInputNeverCrashes) {
    // The fixed seed gives the same scripts on every run, so a failure can be repeated.
    std::mt19937 random(2024);
    // The zero byte is built by length, since the literal "\0" would make an empty string.
    const std::string tokens[] = {
        "ARGS", "COUNT", "TWICE", "CHR", "(", ")", ",",  "+",  "?",  "'", "\"",
        ".T.",  "NIL",   "1",     "-",   ".", " ", "\n", "\r", "//", "*", std::string(1, '\0'),
        "\xFF", "LEN"};
    for (int round = 0; round < 400; ++round) {
        std::string script;
        const size_t size = random() % 300;
        // Even rounds use up to 299 raw bytes, odd ones up to 99 tokens, which get further into
        // the grammar than random bytes do.
        if (round % 2 == 0) {
            for (size_t i = 0; i < size; ++i) {
                script += static_cast<char>(random() & 0xFF);
            }
        } else {
            for (size_t i = 0; i < size / 3; ++i) {
                script += tokens[random() % std::size(tokens)];
            }
        }
        const Outcome outcome = run(script);
        if (outcome.error) {
            for (const char c : outcome.error->message) {
                // Also refuses bytes from 80h up: where char is signed they are negative and fail
                // the first test, otherwise they fail the second.
                ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "control byte in: " << outcome.error->message;
            }
            EXPECT_GE(outcome.error->line, 1u);
            EXPECT_GE(outcome.error->column, 1u);
        }
    }
}

}  // namespace
