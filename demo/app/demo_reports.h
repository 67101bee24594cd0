// The main menu's Reports entry, which the host build answers with the reports' screen
// (demo/app/reports/); DEMO.COM has no room for them and keeps its list of reports.
#pragma once

#include <pcscreen/events.h>

namespace pcscreen::demo {

// Until the reports' screen is left; false when the program was stopped meanwhile.
bool showDemoReports(const InputSource& input);

}  // namespace pcscreen::demo
