#include <gtest/gtest.h>

#include "binding/script_functions.h"
#include "runtime/symbol_table.h"

namespace {

using pcscreen::runtime::SymbolTable;

void first() {}
void second() {}

TEST(SymbolTable, FindsNamesWithoutRegardToCaseAndAddReplaces) {
    SymbolTable table;
    EXPECT_EQ(table.find("M_INROW"), nullptr);
    table.add("m_InRow", first);
    EXPECT_EQ(table.find("M_INROW"), first);
    EXPECT_EQ(table.find("m_inrow"), first);
    EXPECT_EQ(table.find("M_INCOL"), nullptr);
    table.add("M_INROW", second);
    EXPECT_EQ(table.find("m_inrow"), second);
}

TEST(SymbolTable, LibraryHoldsEveryScriptFunction) {
    const SymbolTable table = SymbolTable::library();
    for (auto* symbol = pcscreen::binding::scriptSymbols; symbol->name != nullptr; ++symbol) {
        EXPECT_EQ(table.find(symbol->name), symbol->function) << symbol->name;
    }
}

}  // namespace
