// The records the demo's lists start with before they have files, a dozen of each, made up, in
// the order of their fields (demo/app/lettings_tables.cpp); and the reports, a list shown only.
#pragma once

namespace pcscreen::demo {

constexpr int firstRecordCount = 12;

extern const char* const firstProperties[firstRecordCount][7];
extern const char* const firstLandlords[firstRecordCount][3];
extern const char* const firstAgencies[firstRecordCount][4];
extern const char* const firstLettings[firstRecordCount][5];

struct SampleTable {
    const char* title;   // the box title
    const char* header;  // column headings, laid out like the rows
    const char* rows[firstRecordCount];
};

extern const SampleTable reportsTable;

}  // namespace pcscreen::demo
