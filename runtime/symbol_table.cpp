/*
 * Maps names to script functions, folding each name to upper case both when it is stored and when
 * it is looked up, so that "chr" and "CHR" are one entry.
 */
#include "runtime/symbol_table.h"

namespace pcscreen::runtime {

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

SymbolTable SymbolTable::library() {
    SymbolTable table;
    // The library's array ends with an entry whose name is null.
    for (const binding::ScriptSymbol* symbol = binding::scriptSymbols; symbol->name != nullptr;
         ++symbol) {
        table.add(symbol->name, symbol->function);
    }
    return table;
}

void SymbolTable::add(std::string_view name, binding::ScriptFunction function) {
    functions_.insert_or_assign(upperCase(name), function);
}

binding::ScriptFunction SymbolTable::find(std::string_view name) const {
    const auto it = functions_.find(upperCase(name));
    return it != functions_.end() ? it->second : nullptr;
}

}  // namespace pcscreen::runtime
