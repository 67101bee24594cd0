/*
 * Builds a report in memory and then writes it out in one go. demoReportCommand looks the name up,
 * fills a request from the command line and runs the report with addLine as its sink, which
 * gathers the lines in a string. Only a run that ends as done reaches writeOut; any other outcome
 * gives a message and exitFailure.
 */
#include "host/cli/demo_report_command.h"

#include <ctime>
#include <iostream>
#include <string>

#include "demo/app/reports/reports.h"
#include "host/cli/exit_status.h"
#include "host/cli/shown_text.h"
#include "host/process/output_file.h"

namespace pcscreen::cli {

namespace {

// tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2.
Date localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {static_cast<int16_t>(local.tm_year + 1900), static_cast<uint8_t>(local.tm_mon + 1),
            static_cast<uint8_t>(local.tm_mday)};
}

// context has to be the std::string put in the sink, as the cast is unchecked. Lines come without
// their line break, which is added here.
bool addLine(void* context, const char* text) {
    std::string& report = *static_cast<std::string*>(context);
    report += text;
    report += '\n';
    return true;
}

// The report's text goes out only once it is whole, so that a failure leaves nothing behind.
int writeOut(const DemoCommandLine& line, const std::string& text) {
    if (!line.to) {
        std::cout << text;
        std::cout.flush();
        // Tested after the flush, because a write error may show only once the buffered text is
        // really sent.
        if (!std::cout) {
            std::cerr << "pcscreen: demo: standard output could not be written\n";
            return exitOutputFailure;
        }
        return exitSuccess;
    }
    process::OutputFile file;
    std::string error = file.open(*line.to, process::OnSignal::drop);
    // Skipped when open failed, so that its error is the one told below.
    if (error.empty()) {
        file.write(text.data(), text.size());
        error = file.commit();
    }
    if (!error.empty()) {
        std::cerr << "pcscreen: demo: --to " << shownText(*line.to) << ": " << shownText(error)
                  << '\n';
        return exitOutputFailure;
    }
    return exitSuccess;
}

}  // namespace

int demoReportCommand(const DemoCommandLine& line) {
    const int16_t report = demo::findReport(line.report->c_str());
    // Has to come before the cast to uint8_t below, which would turn -1 into 255.
    if (report < 0) {
        std::cerr << "pcscreen: demo: --report " << shownText(*line.report)
                  << ": no such report; the reports are:";
        for (const demo::ReportInfo& info : demo::reportList) {
            std::cerr << ' ' << info.name;
        }
        std::cerr << '\n';
        return exitFailure;
    }
    // A named string, because the request keeps only a pointer to its text and runReport reads it
    // later. --data out gives "out/".
    const std::string directory = line.data ? *line.data + "/" : "";
    demo::ReportRequest request;
    request.report = static_cast<uint8_t>(report);
    request.today = localToday();
    // request.days on the right is the request's own default, kept when --days was not given.
    request.days = static_cast<uint16_t>(line.days.value_or(request.days));
    request.town = line.town ? line.town->c_str() : nullptr;
    request.landlord = line.landlord ? line.landlord->c_str() : nullptr;
    request.directory = directory.c_str();
    std::string text;
    const demo::ReportSink sink{&text, addLine, nullptr};
    const demo::ReportResult result = demo::runReport(request, sink);
    if (result.outcome != demo::ReportOutcome::done) {
        std::cerr << "pcscreen: demo: --report " << shownText(*line.report) << ": "
                  << shownText(result.message) << '\n';
        return exitFailure;
    }
    return writeOut(line, text);
}

}  // namespace pcscreen::cli
