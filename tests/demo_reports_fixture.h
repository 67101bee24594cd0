// A data directory of the office's tables made with the table part, for the reports' tests, and
// the reports run over it into lines.
#pragma once

#include <pcscreen/table.h>

#include <string>
#include <vector>

#include "demo/app/reports/reports.h"
#include "tests/demo_data_dir.h"

namespace pcscreen::demo_test {

using Row = std::vector<std::string>;

// A table of those fields and rows, in the order given.
inline void makeTable(const std::string& path, const std::vector<table::FieldSpec>& fields,
                      const std::vector<Row>& rows) {
    // The table works in these arrays, so they must outlive it until closeTable. The widest layout
    // here, the property's, takes 64 bytes of fields and a deletion mark, well inside 256.
    table::Table made;
    table::Field descriptors[16];
    uint8_t record[256];
    uint8_t asRead[256];
    const table::TableBuffers buffers{descriptors, 16, record, asRead, sizeof record};
    // ASSERT_ needs a function that returns void, and on failure it leaves makeTable only, not its
    // caller.
    ASSERT_EQ(table::createTable(made, path.c_str(), fields.data(),
                                 static_cast<uint8_t>(fields.size()), buffers),
              table::TableError::none);
    for (const Row& row : rows) {
        // Clears the record first, so a row shorter than the field list leaves blanks and not the
        // values of the row before.
        table::blankRecord(made);
        for (size_t i = 0; i < row.size(); ++i) {
            ASSERT_EQ(table::setField(made, static_cast<uint8_t>(i), row[i].c_str()),
                      table::TableError::none)
                << row[i];
        }
        ASSERT_EQ(table::appendRecord(made), table::TableError::none);
    }
    table::closeTable(made);
}

// Rows are matched to fields by position, so a new field or another order here means changing the
// rows in the tests too.
inline const std::vector<table::FieldSpec> propertyFields = {
    {"REF", 'C', 5, 0},  {"ADDRESS", 'C', 25, 0}, {"TOWN", 'C', 12, 0},   {"POSTCODE", 'C', 8, 0},
    {"BEDS", 'N', 2, 0}, {"RENT", 'N', 8, 2},     {"LANDLORD", 'C', 4, 0}};
inline const std::vector<table::FieldSpec> landlordFields = {
    {"CODE", 'C', 4, 0}, {"NAME", 'C', 25, 0}, {"PHONE", 'C', 14, 0}};
inline const std::vector<table::FieldSpec> lettingFields = {{"REF", 'C', 5, 0},
                                                            {"PROPERTY", 'C', 5, 0},
                                                            {"TENANT", 'C', 21, 0},
                                                            {"START", 'D', 8, 0},
                                                            {"MONTHS", 'N', 3, 0}};

// The lines of a report, and how it ended.
struct ReportRun {
    std::vector<std::string> lines;
    demo::ReportResult result;
};

// The request is a copy, so the caller's directory stays as it was, and the pointer to prefix need
// only last for this call.
inline ReportRun runReport(demo::ReportRequest request, const std::string& directory) {
    ReportRun run;
    const std::string prefix = directory + "/";
    request.directory = prefix.c_str();
    // The last member, the progress function, is null: a report run this way isn't stopped part
    // way.
    const demo::ReportSink sink{
        &run.lines,
        [](void* context, const char* text) {
            // Makes a string of its own from the text, so the line outlasts the buffer it came in.
            static_cast<std::vector<std::string>*>(context)->push_back(text);
            return true;
        },
        nullptr};
    run.result = demo::runReport(request, sink);
    return run;
}

}  // namespace pcscreen::demo_test
