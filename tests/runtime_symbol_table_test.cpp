/*
 * Checks that a function is found by its name whatever the case of the letters, first in a table
 * filled by hand and then in the one from SymbolTable::library(). The second test compares its own
 * list of names with scriptSymbols by lookup and by count, so a function added there has to be
 * added to the list too.
 */
#include <gtest/gtest.h>

#include "core/binding/mouse_functions.h"
#include "core/binding/screen_functions.h"
#include "core/binding/script_functions.h"
#include "host/runtime/symbol_table.h"

namespace {

using pcscreen::runtime::SymbolTable;

// Neither function is called; their addresses show which one the table holds.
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
    const char* const names[] = {"CLS",      "PRINT",      "SETSNOW",   "BOX",        "BOXFRAME",
                                 "BOXTITLE", "MAKESHADOW", "SETSHADOW", "SHADOWTYPE", "STANDARD",
                                 "ATOATTR",  "__NSTUFF",   "KEYPASS",   "NSTUFFSTR",  "ISMOUSE",
                                 "M_CSRON",  "M_CSROFF",   "M_INROW",   "M_INCOL",    "_ISBUTTON"};
    for (const char* name : names) {
        EXPECT_NE(table.find(name), nullptr) << name;
    }
    EXPECT_EQ(table.find("PRINT"), &PRINT);
    EXPECT_EQ(table.find("_ISBUTTON"), &_ISBUTTON);
    size_t count = 0;
    // The array carries no length and ends with an entry whose name is null.
    while (pcscreen::binding::scriptSymbols[count].name != nullptr) {
        ++count;
    }
    EXPECT_EQ(count, sizeof names / sizeof names[0]) << "a script function missing from this list";
}

}  // namespace
