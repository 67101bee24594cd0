// The records that the demo's browse screens show: a dozen of each kind, made up.
#pragma once

namespace pcscreen::demo {

constexpr int recordsPerTable = 12;

struct SampleTable {
    const char* title;   // the box title
    const char* header;  // column headings, laid out like the rows
    const char* rows[recordsPerTable];
};

// In the order of the main menu's entries: Properties, Landlords, Agencies, Lettings, Reports.
constexpr int tableCount = 5;
extern const SampleTable sampleTables[tableCount];

}  // namespace pcscreen::demo
