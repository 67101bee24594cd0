// A statement of a call script after parsing, with the expressions it evaluates.
#pragma once

#include <stddef.h>

#include <vector>

#include "core/binding/script_functions.h"
#include "host/runtime/value.h"

namespace pcscreen::runtime {

struct Expression {
    enum class Kind {
        literal,    // literal
        call,       // function with operands as its parameters (NIL for an empty position)
        character,  // CHR of its one operand
        sum,        // two or more operands joined by '+'
    };
    Kind kind = Kind::literal;
    size_t column = 0;  // first byte; of the name for a call
    Value literal;
    binding::ScriptFunction function = nullptr;
    std::vector<Expression> operands;
    std::vector<size_t> operatorColumns;  // of each '+' of a sum
};

struct Statement {
    size_t line = 0;
    bool print = false;  // `? expr`; otherwise a call whose result is dropped
    Expression expression;
};

}  // namespace pcscreen::runtime
