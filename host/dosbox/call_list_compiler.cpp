/*
 * Walks each statement's expression tree and appends one byte record per call, then supports a
 * second pass in which the interpreter runs the same script on recorded results. A nested call is
 * emitted before the call that uses it, so an argument can name an earlier result by its number,
 * while arguments without calls are folded to constants. The second pass shares a file-level queue
 * and flag: setReplayResults must fill them before the interpreter runs with the table from
 * replaySymbols, whose entries take results from the front.
 */
#include "host/dosbox/call_list_compiler.h"

#include <cmath>
#include <deque>
#include <optional>
#include <variant>

#include "core/binding/script_functions.h"
#include "dos/runner/call_list.h"
#include "host/runtime/call_parameters.h"
#include "host/runtime/integer_conversion.h"
#include "host/runtime/script_parser.h"
#include "platform/process_exit.h"

namespace pcscreen::dosbox {

namespace {

using dos::Argument;
using runtime::Expression;
using runtime::Value;

std::deque<CallResult> pendingResults;
bool playerAborted = false;

// Matching is by order alone: nothing checks that a result belongs to the function being replayed,
// so the compiler must number calls exactly as the interpreter evaluates them.
void replayCall() {
    if (pendingResults.empty()) {
        if (playerAborted) {
            platform::processExit();
        }
        return;
    }
    // Copied, not referenced, because the pop below destroys the front element.
    const CallResult r = pendingResults.front();
    pendingResults.pop_front();
    switch (r.kind) {
    case CallResult::Kind::number:
        runtime::currentCall()->setResult(static_cast<double>(r.value));
        break;
    case CallResult::Kind::logical:
        runtime::currentCall()->setResult(r.value != 0);
        break;
    case CallResult::Kind::nil:
        break;
    }
}

// A linear search up to the entry with a null name; the first match wins if two names share a
// function. The position goes into one byte of the record, so the table has to stay within 256
// entries.
std::optional<uint8_t> functionIndex(binding::ScriptFunction function) {
    for (size_t i = 0; binding::scriptSymbols[i].name != nullptr; ++i) {
        if (binding::scriptSymbols[i].function == function) {
            return static_cast<uint8_t>(i);
        }
    }
    return std::nullopt;
}

// The value of an expression without calls, as the interpreter computes it; nullopt where the
// interpreter would stop with an error, which the replay then reports.
std::optional<Value> fold(const Expression& e) {
    switch (e.kind) {
    case Expression::Kind::literal:
        return e.literal;
    case Expression::Kind::character: {
        const std::optional<Value> code = fold(e.operands[0]);
        const double* n = code ? std::get_if<double>(&*code) : nullptr;
        // Accepts whole numbers from 0 to 255: 65 gives "A", while 65.5, 256 and -1 give nullopt.
        // The range test is written positively and then negated so that a NaN, for which every
        // comparison is false, is refused too.
        if (n == nullptr || !(*n >= 0 && *n <= 255 && *n == std::trunc(*n))) {
            return std::nullopt;
        }
        return std::string(1, static_cast<char>(static_cast<unsigned char>(*n)));
    }
    case Expression::Kind::sum: {
        // Adds from left to right with no conversion between types: 1 + 2 + 3 folds to 6 and "a" +
        // "b" to "ab", but 1 + "a" ends in nullopt, as does a sum of logicals.
        std::optional<Value> total = fold(e.operands[0]);
        for (size_t i = 1; total && i < e.operands.size(); ++i) {
            const std::optional<Value> next = fold(e.operands[i]);
            if (!next) {
                return std::nullopt;
            }
            if (auto* text = std::get_if<std::string>(&*total);
                text != nullptr && std::holds_alternative<std::string>(*next)) {
                *text += std::get<std::string>(*next);
            } else if (auto* number = std::get_if<double>(&*total);
                       number != nullptr && std::holds_alternative<double>(*next)) {
                *number += std::get<double>(*next);
            } else {
                return std::nullopt;
            }
        }
        return total;
    }
    case Expression::Kind::call:
        break;
    }
    return std::nullopt;
}

bool containsCall(const Expression& e) {
    if (e.kind == Expression::Kind::call) {
        return true;
    }
    for (const Expression& operand : e.operands) {
        if (containsCall(operand)) {
            return true;
        }
    }
    return false;
}

// Low byte first, so 0x1234 is stored as 34 12.
void putWord(std::vector<uint8_t>& out, uint16_t word) {
    out.push_back(static_cast<uint8_t>(word));
    out.push_back(static_cast<uint8_t>(word >> 8));
}

class Compiler {
public:
    explicit Compiler(CompiledScript& out) : out_(out) {}

    // false once the script can go no further on the player: refused, or an error that the
    // replay will report.
    bool statement(const runtime::Statement& s) {
        line_ = s.line;
        return walk(s.expression);
    }

private:
    // Runs the calls inside an expression whose value only the replay needs.
    bool walk(const Expression& e) {
        if (e.kind == Expression::Kind::call) {
            return call(e).has_value();
        }
        for (const Expression& operand : e.operands) {
            if (!walk(operand)) {
                return false;
            }
        }
        return true;
    }

    // The call's number among the calls, or nullopt when compiling stops.
    std::optional<uint16_t> call(const Expression& e) {
        const std::optional<uint8_t> index = functionIndex(e.function);
        if (!index) {
            return refuse(e.column, "this function is not part of the DOS player");
        }
        if (e.operands.size() > dos::maxArguments) {
            return refuse(e.column, "the DOS player passes at most " +
                                        std::to_string(dos::maxArguments) + " parameters");
        }
        // Built apart from out_.calls because compiling an operand may append whole records there.
        // For F(G(1), 2), G's record goes in first as call 0, then F's as call 1 with a reference
        // to result 0; writing F directly would leave G's bytes in the middle of it.
        std::vector<uint8_t> record;
        record.push_back(static_cast<uint8_t>(dos::Step::call));
        record.push_back(*index);
        record.push_back(static_cast<uint8_t>(e.operands.size()));
        for (const Expression& operand : e.operands) {
            if (!argument(operand, record)) {
                return std::nullopt;
            }
        }
        // Tested after the operands, since nested calls have raised the count by then.
        if (out_.callCount >= dos::maxCalls) {
            return refuse(e.column, "the DOS player runs at most " + std::to_string(dos::maxCalls) +
                                        " calls");
        }
        out_.calls.insert(out_.calls.end(), record.begin(), record.end());
        return static_cast<uint16_t>(out_.callCount++);
    }

    // Appends one argument to the record as a tag byte and its data, if it has any. False stops
    // the compiling, with or without a refusal set.
    bool argument(const Expression& e, std::vector<uint8_t>& record) {
        if (e.kind == Expression::Kind::call) {
            const std::optional<uint16_t> n = call(e);
            if (!n) {
                return false;
            }
            record.push_back(static_cast<uint8_t>(Argument::result));
            putWord(record, *n);
            return true;
        }
        // Must come before fold, which also gives nullopt for a call; without this test the script
        // would stop with no refusal to explain it.
        if (containsCall(e)) {
            refuse(e.column, "the DOS player cannot pass CHR or + of a call's result");
            return false;
        }
        const std::optional<Value> value = fold(e);
        if (!value) {
            // No refusal here: the calls already emitted stand, and the replay meets the same
            // error. In F(G(), CHR(300)), G stays in the list and F is left out, just as the
            // interpreter would evaluate G before failing.
            return false;
        }
        if (std::holds_alternative<runtime::Nil>(*value)) {
            record.push_back(static_cast<uint8_t>(Argument::nil));
        } else if (const bool* logical = std::get_if<bool>(&*value)) {
            record.push_back(
                static_cast<uint8_t>(*logical ? Argument::logicalTrue : Argument::logicalFalse));
        } else if (const double* number = std::get_if<double>(&*value)) {
            record.push_back(static_cast<uint8_t>(Argument::number));
            // The cast keeps the bit pattern, so a converted value of -1 travels as 0xFFFF.
            putWord(record, static_cast<uint16_t>(runtime::toInt16(*number)));
        } else {
            const std::string& text = std::get<std::string>(*value);
            // Tested before the length is narrowed to a word below.
            if (text.size() >= dos::maxCallListBytes) {
                refuse(e.column, "string too long for the DOS player");
                return false;
            }
            record.push_back(static_cast<uint8_t>(Argument::string));
            putWord(record, static_cast<uint16_t>(text.size()));
            record.insert(record.end(), text.begin(), text.end());
            // The terminating zero is not counted in the length word.
            record.push_back(0);
        }
        return true;
    }

    // Returns nullopt so that call can refuse and stop in one return statement; argument ignores
    // the value and returns false itself.
    std::nullopt_t refuse(size_t column, const std::string& why) {
        out_.refusal = runtime::ScriptError{line_, column, "on DOSBox: " + why};
        return std::nullopt;
    }

    CompiledScript& out_;
    size_t line_ = 0;
};

}  // namespace

// When compiling stops early, the calls gathered so far remain in the result. A caller has to look
// at refusal to tell a script the player cannot run from one that ends in an error for the replay
// to report.
CompiledScript compileForPlayer(std::string_view source, const runtime::SymbolTable& symbols) {
    CompiledScript out;
    Compiler compiler(out);
    // The script has been checked whole, so the reading stops only where the player can go no
    // further; that stop is passed up as an error of its own, which is not one.
    const auto compile = [&compiler](runtime::Statement& s) -> std::optional<runtime::ScriptError> {
        if (compiler.statement(s)) {
            return std::nullopt;
        }
        return runtime::ScriptError{};
    };
    runtime::readStatements(source, symbols, compile);
    return out;
}

runtime::SymbolTable replaySymbols(const runtime::SymbolTable& symbols) {
    runtime::SymbolTable replay;
    for (const std::string& name : symbols.names()) {
        replay.add(name, replayCall);
    }
    return replay;
}

void setReplayResults(const std::vector<CallResult>& results, bool aborted) {
    // Replaces anything left from an earlier replay, so results never carry over from one script
    // to the next.
    pendingResults.assign(results.begin(), results.end());
    playerAborted = aborted;
}

}  // namespace pcscreen::dosbox
