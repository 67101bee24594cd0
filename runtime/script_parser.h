// Reads a call script: one statement a line, each a call `NAME(arg, ...)` or `? expr`; blank
// lines and lines that start (after blanks) with //, * or # are skipped. Expressions are
// numbers (decimal, or hex with 0x), strings in "..." or '...', .T., .F., NIL, CHR(n), calls,
// and '+' between them. An empty parameter position is NIL and counts: F() has none, F(,) two.
//
// The whole script is read before any of it runs, so a script that does not parse, or that
// calls a function the symbol table lacks, runs nothing.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/script_error.h"
#include "runtime/script_program.h"
#include "runtime/symbol_table.h"

namespace pcscreen::runtime {

struct ParseResult {
    Program program;
    std::optional<ScriptError> error;
};

ParseResult parseScript(std::string_view source, const SymbolTable& symbols);

// Calls nested deeper than this are refused, so that no script exhausts the stack.
constexpr size_t maxCallNesting = 64;
// The most parameters a call may pass: the count must fit _parinfo's 16-bit answer.
constexpr size_t maxParameters = 32767;

}  // namespace pcscreen::runtime
