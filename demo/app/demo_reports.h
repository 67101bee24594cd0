// The main menu's Reports entry, which each platform answers: the host with the reports' screen
// (demo/app/reports/); DEMO.COM, which has no room for them, with none, keeping its list of
// reports.
#pragma once

#include <stdint.h>

#include <pcscreen/events.h>

namespace pcscreen::demo {

enum class ReportsShown : uint8_t {
    shown,    // until the reports' screen was left
    stopped,  // the program was stopped meanwhile
    none,     // this build has no reports' screen
};

ReportsShown showDemoReports(const InputSource& input);

}  // namespace pcscreen::demo
