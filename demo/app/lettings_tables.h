// The office's four lists and their files, in the order of the main menu: their fields, the
// records they hold in memory, and the records a list starts with when it has no file yet.
#pragma once

#include "demo/app/table_store.h"

namespace pcscreen::demo {

constexpr int listCount = 4;
constexpr uint16_t recordsPerList = 20;

enum ListIndex : uint8_t { properties, landlords, agencies, lettings };

extern const TableLayout listLayouts[listCount];

// The lists' tables, each over its own records.
extern Table lists[listCount];

// Gives a list that has no file its first records.
void fillFirstRecords(Table& table, uint8_t list);

}  // namespace pcscreen::demo
