// A report's lines as pages: each page starts with the report's name, the date and its number,
// then the columns' heading and a rule, so that every printed page can be read alone. The lines
// go to the caller's sink one at a time, and nothing of the report is held in memory.
#pragma once

#include <stdint.h>

namespace pcscreen::demo {

constexpr uint16_t reportWidth = 72;  // what a text viewer on 80 columns shows whole
constexpr uint16_t reportLineSize = reportWidth + 1;
constexpr uint16_t reportHeaderLines = 4;
constexpr uint16_t minimumPageLength = reportHeaderLines + 4;

// Where a report's lines go; false from line stops the report (a write failed, the user left).
// progress (may be null) is told after each record of the table a report walks, done of total,
// and stops it with false too (Esc).
struct ReportSink {
    void* context = nullptr;
    bool (*line)(void* context, const char* text) = nullptr;
    bool (*progress)(void* context, uint32_t done, uint32_t total) = nullptr;
};

struct ReportPages {
    ReportSink sink;
    const char* title = nullptr;    // the report's name, with its filter
    const char* date = nullptr;     // DD/MM/YYYY
    const char* heading = nullptr;  // the columns' names
    uint16_t pageLength = 60;       // lines a page, its header among them
    uint16_t page = 0;              // the page being written
    uint16_t onPage = 0;            // lines written on it
    bool stopped = false;
};

// One line of the report's body, after a page header where a page begins; false once the sink
// has stopped the report.
bool addReportLine(ReportPages& pages, const char* text);

// A line put together column by column, each cut or padded to its width, two blanks apart.
struct ReportLine {
    char text[reportLineSize] = {};
    uint16_t length = 0;

    ReportLine& left(const char* value, uint16_t width);
    ReportLine& right(const char* value, uint16_t width);
};

// Pence as pounds and pence ("1234.50"), for sums of any size a report reaches.
void formatPence(int64_t pence, char* buffer, uint16_t size);

}  // namespace pcscreen::demo
