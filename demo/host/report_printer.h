// The host's printer for the demo's reports: a text file or a PDF file, each written whole or
// left as it was, and the system's printer through lp where the PATH has it.
#pragma once

#include "demo/app/reports/reports_screen.h"

namespace pcscreen::demo {

// pageLength: the report's lines a page, so that a PDF page holds one report page.
ReportPrinter hostReportPrinter(uint16_t pageLength);

}  // namespace pcscreen::demo
