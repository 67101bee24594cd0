/*
 * Keeps script functions in a map whose keys are upper case: add folds a name before storing it
 * and find folds it before looking, so the two must go on using the same upperCase. library fills
 * a table from the binding layer's list, and nearest serves the message for a name that find does
 * not know.
 */
#include "host/runtime/symbol_table.h"

#include <algorithm>

namespace pcscreen::runtime {

namespace {

// Levenshtein distance: single letters changed, added or dropped.
size_t editDistance(std::string_view from, std::string_view to) {
    // One row is enough: after pass i, row[j] is the distance from the first i letters of from to
    // the first j of to.
    std::vector<size_t> row(to.size() + 1);
    for (size_t j = 0; j < row.size(); ++j) {
        row[j] = j;
    }
    for (size_t i = 1; i <= from.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= to.size(); ++j) {
            const size_t above = row[j];
            const size_t change = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            row[j] = std::min({change, above + 1, row[j - 1] + 1});
            diagonal = above;
        }
    }
    return row[to.size()];
}

}  // namespace

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        // Compared by hand and not through the locale, so bytes above 0x7F stay as they are.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

SymbolTable SymbolTable::library() {
    SymbolTable table;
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

std::vector<std::string> SymbolTable::names() const {
    std::vector<std::string> result;
    result.reserve(functions_.size());
    for (const auto& entry : functions_) {
        result.push_back(entry.first);
    }
    return result;
}

std::string SymbolTable::nearest(std::string_view name) const {
    const std::string upper = upperCase(name);
    std::string best;
    size_t bestDistance = 0;
    for (const auto& entry : functions_) {
        const size_t distance = editDistance(upper, entry.first);
        // The map runs in alphabetical order, so the strict comparison leaves a tie with the
        // earlier name.
        if (best.empty() || distance < bestDistance) {
            best = entry.first;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace pcscreen::runtime
