// The office's reports, computed from its tables a record at a time in the order of an index:
// the rent roll, each landlord's properties, the lettings ending within some days, the vacant
// properties and the tenants. Each is written as pages (report_pages.h) to a sink, so that the
// same lines go to the screen, a file or a printer; memory does not grow with the tables.
#pragma once

#include <pcscreen/values.h>
#include <stdint.h>

#include "demo/app/reports/report_pages.h"

namespace pcscreen::demo {

struct ReportInfo {
    const char* name;   // as `pcscreen demo --report NAME` takes it
    const char* title;  // as its pages and the Reports list show it
};

constexpr uint8_t reportCount = 5;
extern const ReportInfo reportList[reportCount];

// The report of that name (in any case), or -1.
int16_t findReport(const char* name);

struct ReportRequest {
    uint8_t report = 0;
    Date today;
    uint16_t days = 30;  // the lettings ending within so many days of today
    // Filters, null or empty for none: the properties of one town, or of one landlord (by code),
    // both in any case.
    const char* town = nullptr;
    const char* landlord = nullptr;
    uint16_t pageLength = 60;    // at least minimumPageLength
    const char* directory = "";  // the tables' directory with its separator, or empty
};

enum class ReportOutcome : uint8_t {
    done,
    stopped,  // the sink stopped it
    failed,   // a table or index could not be read: message says which
};

struct ReportResult {
    ReportOutcome outcome = ReportOutcome::done;
    uint32_t lines = 0;
    char message[96] = {};
};

ReportResult runReport(const ReportRequest& request, const ReportSink& sink);

}  // namespace pcscreen::demo
