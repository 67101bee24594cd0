// The records that the demo's browse screens show: a dozen of each kind, made up.
#pragma once

#include <array>

namespace pcscreen::demo {

constexpr int recordsPerTable = 12;

struct SampleTable {
    const char* title;    // the box title
    const char* header;   // column headings, laid out like the rows
    std::array<const char*, recordsPerTable> rows;
};

// In the order of the main menu's entries: Properties, Landlords, Agencies, Lettings, Reports.
extern const std::array<SampleTable, 5> sampleTables;

}  // namespace pcscreen::demo
