/*
 * Runs a script by walking the expression tree of each statement recursively. run gets the
 * statements from readStatements and hands them to runStatement, which evaluates, prints and then
 * calls the hook. A type mismatch at any depth is thrown as an EvaluationFailure, which
 * runStatement turns into a ScriptError.
 */
#include "host/runtime/interpreter.h"

#include <cmath>

#include "host/runtime/call_parameters.h"
#include "host/runtime/script_parser.h"

namespace pcscreen::runtime {

namespace {

// Holds the column only; runStatement adds the line.
struct EvaluationFailure {
    size_t column;
    std::string message;
};

Value evaluate(const Expression& e);

Value character(const Expression& e) {
    const Value code = evaluate(e.operands[0]);
    const double* number = std::get_if<double>(&code);
    if (number == nullptr) {
        throw EvaluationFailure{
            e.column, std::string("CHR needs a number from 0 to 255, not ") + describeType(code)};
    }
    // The negated form refuses NaN too, for which every comparison is false; 65.5 fails the trunc
    // test.
    if (!(*number >= 0 && *number <= 255 && *number == std::trunc(*number))) {
        throw EvaluationFailure{e.column,
                                "CHR needs a whole number from 0 to 255, not " + formatValue(code)};
    }
    // Goes through unsigned char because 200 does not fit a signed char, and converting a double
    // out of range is undefined.
    return std::string(1, static_cast<char>(static_cast<unsigned char>(*number)));
}

Value sum(const Expression& e) {
    Value total = evaluate(e.operands[0]);
    // Works from left to right, and the first operand fixes the type: 1 + 2 + "a" adds up to 3,
    // then fails at the second operator, which is operatorColumns[1] for operand 2.
    for (size_t i = 1; i < e.operands.size(); ++i) {
        const Value next = evaluate(e.operands[i]);
        if (std::string* text = std::get_if<std::string>(&total);
            text != nullptr && std::holds_alternative<std::string>(next)) {
            *text += std::get<std::string>(next);
        } else if (double* number = std::get_if<double>(&total);
                   number != nullptr && std::holds_alternative<double>(next)) {
            *number += std::get<double>(next);
        } else {
            throw EvaluationFailure{
                e.operatorColumns[i - 1],
                std::string("cannot add ") + describeType(total) + " and " + describeType(next)};
        }
    }
    return total;
}

Value evaluate(const Expression& e) {
    switch (e.kind) {
    case Expression::Kind::call: {
        std::vector<Value> parameters;
        parameters.reserve(e.operands.size());
        // Operands are evaluated in order before the call is linked in, so a call nested as an
        // argument has already finished when the outer one starts.
        for (const Expression& operand : e.operands) {
            parameters.push_back(evaluate(operand));
        }
        return callScriptFunction(e.function, std::move(parameters));
    }
    case Expression::Kind::character:
        return character(e);
    case Expression::Kind::sum:
        return sum(e);
    case Expression::Kind::literal:
        break;
    }
    return e.literal;
}

}  // namespace

Interpreter::Interpreter(const SymbolTable& symbols, std::ostream& output)
    : symbols_(symbols), output_(output) {}

void Interpreter::setStatementHook(std::function<void(size_t line)> hook) {
    statementHook_ = std::move(hook);
}

// Read twice, one statement at a time: first only to check it, so that nothing runs when a line
// does not parse, then to run each statement as it is read. Only one statement's tree is held.
std::optional<ScriptError> Interpreter::run(std::string_view source) const {
    if (std::optional<ScriptError> error = readStatements(
            source, symbols_, [](Statement&) { return std::optional<ScriptError>(); })) {
        return error;
    }
    std::optional<ScriptError> error = readStatements(
        source, symbols_, [this](Statement& statement) { return runStatement(statement); });
    output_.flush();
    return error;
}

std::optional<ScriptError> Interpreter::runStatement(const Statement& statement) const {
    try {
        const Value value = evaluate(statement.expression);
        if (statement.print) {
            output_ << formatValue(value) << '\n';
        }
    } catch (EvaluationFailure& failure) {
        // What earlier statements printed goes out before the caller gets the error.
        output_.flush();
        return ScriptError{statement.line, failure.column, std::move(failure.message)};
    }
    // A failed statement has returned above, so the hook sees completed ones only.
    if (statementHook_) {
        statementHook_(statement.line);
    }
    return std::nullopt;
}

}  // namespace pcscreen::runtime
