// The office's tables as the reports read them: each opened for reading from the data directory,
// a record at a time, with the indexes that give its orders (kept beside it as .NDX files and
// built again whenever the table changed without them).
#pragma once

#include <pcscreen/table.h>
#include <pcscreen/table_index.h>
#include <stdint.h>

namespace pcscreen::demo {

struct ReportTable {
    table::Table table;
    table::Field fields[12];
    uint8_t record[256] = {};
    uint8_t asRead[256] = {};
};

struct ReportIndex {
    table::IndexFile file;
    table::Order order = {};
};

// A table's file in the directory (empty, or a path that ends with its separator); on failure a
// line for the user names the file.
bool openReportTable(ReportTable& table, const char* directory, const char* name, char* message,
                     uint16_t size);
// An index of an open table, made or built again as it must be; the order is the index's.
bool openReportIndex(ReportIndex& index, ReportTable& table, const char* directory,
                     const char* name, const char* expression, char* message, uint16_t size);
void closeReportIndex(ReportIndex& index);
void closeReportTable(ReportTable& table);

// A field of the current record, without its padding.
void readField(const ReportTable& table, const char* name, char* text, uint16_t size);

// Goes to the first record of the index whose key is text, with its field `name` equal to it;
// false when none is. nextEqual goes on to the next one.
bool seekEqual(ReportIndex& index, ReportTable& table, const char* name, const char* text);
bool nextEqual(ReportIndex& index, ReportTable& table, const char* name, const char* text);

}  // namespace pcscreen::demo
