// Runs call scripts (the language of script_parser.h) against a symbol table, printing what
// `?` statements print to an output stream.
#pragma once

#include <stddef.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "host/runtime/script_error.h"
#include "host/runtime/script_program.h"
#include "host/runtime/symbol_table.h"

namespace pcscreen::runtime {

class Interpreter {
public:
    Interpreter(const SymbolTable& symbols, std::ostream& output);

    // Called after each statement has run, with its line number: a presenter shows a frame.
    void setStatementHook(std::function<void(size_t line)> hook);

    // Reads the whole script, then runs it; stops at the first error. Nothing runs when the
    // script does not parse; a type error stops it at the statement that has it. The script is
    // held as a tree one statement at a time.
    std::optional<ScriptError> run(std::string_view source) const;

private:
    std::optional<ScriptError> runStatement(const Statement& statement) const;

    const SymbolTable& symbols_;
    std::ostream& output_;
    std::function<void(size_t)> statementHook_;
};

}  // namespace pcscreen::runtime
