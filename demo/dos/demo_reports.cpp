// DEMO.COM's Reports entry: its segment has no room for the reports' screen, so the entry keeps
// the list of reports that the demo's menu opens.
#include "demo/app/demo_reports.h"

namespace pcscreen::demo {

ReportsShown showDemoReports(const InputSource&) {
    return ReportsShown::none;
}

}  // namespace pcscreen::demo
