// Reads a call script: one statement a line, each a call `NAME(arg, ...)` or `? expr`; blank
// lines and lines that start (after blanks) with //, * or # are skipped. Expressions are
// numbers (decimal, or hex with 0x), strings in "..." or '...', .T., .F., NIL, CHR(n), calls,
// and '+' between them. An empty parameter position is NIL and counts: F() has none, F(,) two.
//
// A caller that must run nothing of a script that does not parse, or that calls a function the
// symbol table lacks, reads it through once to check it before it runs any of it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "host/runtime/script_error.h"
#include "host/runtime/script_program.h"
#include "host/runtime/symbol_table.h"

namespace pcscreen::runtime {

// Reads the script statement by statement, handing each to each as soon as it is read, so that
// only one statement's tree is held at a time. Stops at the first statement that does not parse
// (its error) or that each returns an error for.
std::optional<ScriptError> readStatements(
    std::string_view source, const SymbolTable& symbols,
    const std::function<std::optional<ScriptError>(Statement&)>& each);

// Calls nested deeper than this are refused, so that no script exhausts the stack.
constexpr size_t maxCallNesting = 64;
// The most parameters a call may pass: the count must fit _parinfo's 16-bit answer.
constexpr size_t maxParameters = 32767;
// The most values, calls and sums one statement may hold: a longer one is refused, so that
// the memory a script takes stays within a small multiple of its longest statement.
constexpr size_t maxStatementTerms = 65536;

}  // namespace pcscreen::runtime
