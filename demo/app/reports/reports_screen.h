// The Reports entry of the demo: the list of reports; a report's filters asked for in a dialog,
// its lines counted with their progress shown (Esc stops), then shown in the text viewer (F2
// prints it), and printed to a text file, a PDF file or the printer where the platform has them,
// with its progress shown and Esc stopping it leaving nothing behind. Freestanding: the platform
// gives its printer, as only some machines print.
#pragma once

#include <pcscreen/events.h>
#include <pcscreen/values.h>
#include <stdint.h>

#include "demo/app/reports/reports.h"

namespace pcscreen::demo {

enum class PrintTarget : uint8_t { textFile, pdfFile, printer };

// Where the platform prints: a printout is begun, given its lines, and ended, kept or not.
struct ReportPrinter {
    void* context = nullptr;
    bool pdf = false;      // PDF files can be written
    bool printer = false;  // there is a printer to send to
    // For a file, name is the file's; false with a line for the user in message.
    bool (*begin)(void* context, PrintTarget target, const char* name, char* message,
                  uint16_t size) = nullptr;
    bool (*line)(void* context, const char* text) = nullptr;
    // keep false: the printout was stopped, and nothing of it is left. True when it was kept
    // whole (the file in place, the printer given it); false with message when that failed.
    bool (*end)(void* context, bool keep, char* message, uint16_t size) = nullptr;
};

struct ReportsScreen {
    const char* directory = "";  // the tables', with its separator
    Date today;
    uint16_t pageLength = 60;
    ReportPrinter printer;
    InputSource input;
};

// Until Esc leaves the list of reports; false when the program was stopped meanwhile.
bool showReports(const ReportsScreen& screen);

enum class PrintOutcome : uint8_t { printed, stopped, failed };

// The report printed, its progress shown over the screen: Esc stops it and leaves nothing.
PrintOutcome printReport(const ReportsScreen& screen, const ReportRequest& request,
                         PrintTarget target, const char* name, char* message, uint16_t size);

// Line index of the report as the viewer shows it, into text.
void reportViewerLine(const ReportRequest& request, uint16_t index, char* text, uint16_t size);

}  // namespace pcscreen::demo
