/*
 * Opens the reports screen on the host, giving it the data directory, today's date, the host's
 * printer and the caller's input, and turns its result into shown or stopped.
 */
#include "demo/app/demo_reports.h"

#include <string>

#include "demo/app/demo_platform.h"
#include "demo/app/reports/reports_screen.h"
#include "demo/host/demo_files.h"
#include "demo/host/report_printer.h"

namespace pcscreen::demo {

ReportsShown showDemoReports(const InputSource& input) {
    // Named here because the screen keeps only a pointer to its characters.
    const std::string directory = demoDataDirectory() + "/";
    ReportsScreen screen;
    screen.directory = directory.c_str();
    uint8_t month = 0;
    uint8_t day = 0;
    uint16_t year = 0;
    demoToday(year, month, day);
    screen.today = {static_cast<int16_t>(year), month, day};
    screen.printer = hostReportPrinter(screen.pageLength);
    screen.input = input;
    return showReports(screen) ? ReportsShown::shown : ReportsShown::stopped;
}

}  // namespace pcscreen::demo
