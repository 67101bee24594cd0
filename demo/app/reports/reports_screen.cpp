/*
 * Lets the user pick a report, set its filters, read it in the viewer and print it. showReports
 * builds a ReportRequest, askFilters completes it, view counts the lines and opens the viewer, and
 * F2 there goes through print and askTarget to printReport. No report is kept whole: counting,
 * printing and filling the viewer's window each run it again from its first line. The screen
 * buffers, held and reportRunning are shared by the whole file, so only one run at a time may go
 * through runAlone. False from view or showReports means the program was stopped, not that the
 * user left.
 */
#include "demo/app/reports/reports_screen.h"

#include <pcscreen/dialog.h>
#include <pcscreen/field.h>
#include <pcscreen/key_codes.h>
#include <pcscreen/lists.h>
#include <pcscreen/popups.h>
#include <pcscreen/progress.h>
#include <pcscreen/text.h>
#include <pcscreen/text_viewer.h>

namespace pcscreen::demo {

namespace {

// Room for the layers, one of each kind open at a time; the viewer's for the largest screen.
ScreenCell viewerCells[16384];
// Serves both the list of reports and the "Print to" list: the second is picked from only after
// pickInLayer has returned for the first.
ScreenCell listCells[2048];
ScreenCell dialogCells_[2048];
ScreenCell progressCells_[1024];
ScreenCell messageCells_[2048];

// Reports longer than this show their progress as they are counted and printed.
constexpr uint32_t longTable = 200;

// The lines the viewer shows, held a window at a time: a line outside it runs the report again
// up to the window around it.
constexpr uint16_t heldLines = 64;

struct HeldLines {
    // Compared by address, not by content, so a request changed in place still counts as the one
    // held until held is cleared.
    const ReportRequest* request = nullptr;
    uint32_t first = 0;
    uint16_t count = 0;
    // Lines given by the current run so far, those before first included; holdLine needs it to
    // know where the window begins.
    uint32_t seen = 0;
    char lines[heldLines][reportLineSize] = {};
};

HeldLines held;
// Set while a report runs for a count or a printout: a resize then redraws the viewer below its
// progress, which must not start the report again inside the one that runs.
bool reportRunning = false;

// The flag is a plain bool, not a depth: a run started inside another would clear it too early.
ReportResult runAlone(const ReportRequest& request, const ReportSink& sink) {
    reportRunning = true;
    const ReportResult result = runReport(request, sink);
    reportRunning = false;
    return result;
}

bool holdLine(void* context, const char* text) {
    HeldLines& h = *static_cast<HeldLines*>(context);
    if (h.seen >= h.first) {
        copyText(h.lines[h.count++], reportLineSize, text);
    }
    ++h.seen;
    return h.count < heldLines;
}

struct Counting {
    ProgressDisplay* progress;
    const InputSource* input;
    uint32_t lines;
};

// Counting itself never stops the report; only showCount can.
bool countLine(void* context, const char*) {
    ++static_cast<Counting*>(context)->lines;
    return true;
}

// Totals under 200 go on without a call to showProgress; from 200 on, its answer decides whether
// the report continues.
bool showCount(void* context, uint32_t done, uint32_t total) {
    Counting& c = *static_cast<Counting*>(context);
    return c.progress == nullptr || total < longTable ||
           showProgress(*c.progress, done, total, *c.input);
}

// Every progress display uses the same cells, so one must be closed before the next is opened.
void openProgressFor(ProgressDisplay& progress, const char* title, const char* text) {
    progress.title = title;
    progress.text = text;
    progress.buffer = progressCells_;
    progress.bufferCells = sizeof progressCells_ / sizeof progressCells_[0];
    openProgress(progress);
}

int16_t tell(const ReportsScreen& screen, const char* text, const char* title) {
    return messageBox(text, title, -1, messageCells_,
                      sizeof messageCells_ / sizeof messageCells_[0], screen.input);
}

// The report's lines counted, its progress shown; false when Esc stopped it or it failed.
bool countLines(const ReportsScreen& screen, const ReportRequest& request, uint32_t& lines) {
    ProgressDisplay progress;
    openProgressFor(progress, " Counting ", reportList[request.report].title);
    Counting counting{&progress, &screen.input, 0};
    const ReportResult result = runAlone(request, {&counting, countLine, showCount});
    // Closed before any message is shown, so that the box does not open over a finished progress
    // display.
    closeProgress(progress);
    lines = counting.lines;
    if (result.outcome == ReportOutcome::failed) {
        tell(screen, result.message, " Report ");
    }
    return result.outcome == ReportOutcome::done;
}

// The context is the address of the request given to view, the same address reportViewerLine
// compares with held.request.
void viewerLine(void* context, uint16_t index, char* buffer, uint16_t size) {
    reportViewerLine(*static_cast<const ReportRequest*>(context), index, buffer, size);
}

// The report's filters; false on Cancel or Esc.
bool askFilters(const ReportsScreen& screen, ReportRequest& request, char* town, char* landlord,
                char* days) {
    // The upper bound of 9999 fits the four places of the field and the later cast to 16 bits.
    static const NumberRange dayRange{{4, 0}, 0, 9999};
    Field townField;
    townField.width = 12;
    townField.text = town;
    // One more than the width, for the terminating zero; it must match the caller's buffer, as
    // must the 5 of the two fields below.
    townField.size = 13;
    Field landlordField;
    landlordField.width = 4;
    landlordField.text = landlord;
    landlordField.size = 5;
    landlordField.kind = &upperCaseKind;
    Field daysField;
    daysField.width = 4;
    daysField.text = days;
    daysField.size = 5;
    daysField.kind = &numberKind;
    daysField.range = &dayRange;
    // An index into reportList: if the reports change their order, this number has to follow.
    const bool ending = request.report == 2;
    // The order matters twice. The two parts for the days come last, so that a count of 6 leaves
    // them out, and OK therefore stays part 4 whether they are shown or not, which the test of
    // dialog.pressed relies on.
    DialogPart parts[] = {
        {PartKind::label, 1, 2, "~Town"},
        {PartKind::field, 1, 14, nullptr, &townField},
        {PartKind::label, 2, 2, "~Landlord"},
        {PartKind::field, 2, 14, nullptr, &landlordField},
        {PartKind::button, 5, 6, " ~OK ", nullptr, nullptr, 0, 0, nullptr, nullptr, 0, true},
        {PartKind::button, 5, 18, " ~Cancel ", nullptr, nullptr, 0, 0, nullptr, nullptr, 0, false,
         true},
        {PartKind::label, 3, 2, "~Days ahead"},
        {PartKind::field, 3, 14, nullptr, &daysField},
    };
    Dialog dialog;
    dialog.parts = parts;
    dialog.count = ending ? 8 : 6;
    dialog.height = 8;
    dialog.width = 34;
    dialog.title = reportList[request.report].title;
    const StepResult result = editDialog(dialog, screen.input, dialogCells_,
                                         sizeof dialogCells_ / sizeof dialogCells_[0]);
    if (result.outcome != StepOutcome::finished || dialog.pressed != 4) {
        return false;
    }
    // Starts from the request's own days, so an empty or unreadable entry leaves them as they
    // were.
    int32_t value = request.days;
    if (ending && days[0] != '\0' && textToNumber(days, value) == 1) {
        request.days = static_cast<uint16_t>(value);
    }
    // The request keeps pointers to the caller's buffers, which must outlive every run of it.
    request.town = town;
    request.landlord = landlord;
    return true;
}

// Indexed by the value of PrintTarget, so the order must be that of the enum.
const char* const targetNames[] = {"Text file", "PDF file", "Printer"};

// The targets this machine offers, in the order of the list's rows. A row number is therefore not
// a PrintTarget: with a printer but no PDF, row 1 is the printer, whose enum value is 2.
struct Targets {
    PrintTarget targets[3];
    uint8_t count = 0;
};

void targetItem(void* context, uint16_t index, char* buffer, uint16_t size) {
    const Targets& t = *static_cast<const Targets*>(context);
    copyText(buffer, size, targetNames[static_cast<uint8_t>(t.targets[index])]);
}

// Where to print, and a file's name; false on Esc.
bool askTarget(const ReportsScreen& screen, const ReportRequest& request, PrintTarget& target,
               char* name, uint16_t size) {
    Targets targets;
    targets.targets[targets.count++] = PrintTarget::textFile;
    if (screen.printer.pdf) {
        targets.targets[targets.count++] = PrintTarget::pdfFile;
    }
    if (screen.printer.printer) {
        targets.targets[targets.count++] = PrintTarget::printer;
    }
    ListLayer layer;
    layer.list.title = " Print to ";
    layer.list.item = targetItem;
    layer.list.context = &targets;
    layer.rows = targets.count;
    layer.width = 20;
    layer.layer.buffer = listCells;
    layer.layer.bufferCells = sizeof listCells / sizeof listCells[0];
    beginList(layer.list, targets.count);
    const StepResult chosen = pickInLayer(layer, screen.input);
    if (chosen.outcome != StepOutcome::finished || chosen.key != key::enter) {
        return false;
    }
    target = targets.targets[layer.list.highlight];
    // A printer needs no file name, so the second dialog is skipped and name is left empty.
    if (target == PrintTarget::printer) {
        name[0] = '\0';
        return true;
    }
    // Only a suggestion: the field below edits this same buffer, and what it holds on Print is the
    // name used.
    TextBuilder(name, size)
        .add(screen.directory)
        .add(reportList[request.report].name)
        .add(target == PrintTarget::pdfFile ? ".pdf" : ".txt");
    Field file;
    file.width = 40;
    file.text = name;
    file.size = size;
    DialogPart parts[] = {
        {PartKind::label, 1, 2, "~File"},
        {PartKind::field, 1, 8, nullptr, &file},
        {PartKind::button, 3, 14, " ~Print ", nullptr, nullptr, 0, 0, nullptr, nullptr, 0, true},
        {PartKind::button, 3, 26, " ~Cancel ", nullptr, nullptr, 0, 0, nullptr, nullptr, 0, false,
         true},
    };
    Dialog dialog;
    dialog.parts = parts;
    dialog.count = 4;
    dialog.height = 6;
    dialog.width = 52;
    dialog.title = " Print to a file ";
    const StepResult result = editDialog(dialog, screen.input, dialogCells_,
                                         sizeof dialogCells_ / sizeof dialogCells_[0]);
    // Part 2 is the Print button; an empty name counts as a cancel.
    return result.outcome == StepOutcome::finished && dialog.pressed == 2 && name[0] != '\0';
}

struct Printing {
    const ReportPrinter* printer;
    ProgressDisplay* progress;
    const InputSource* input;
};

// The printer's answer goes straight back to the report, so a false from it stops the run.
bool printLine(void* context, const char* text) {
    const Printing& p = *static_cast<const Printing*>(context);
    return p.printer->line(p.printer->context, text);
}

bool printProgress(void* context, uint32_t done, uint32_t total) {
    const Printing& p = *static_cast<const Printing*>(context);
    return total < longTable || showProgress(*p.progress, done, total, *p.input);
}

void print(const ReportsScreen& screen, const ReportRequest& request) {
    PrintTarget target = PrintTarget::textFile;
    char name[200];
    if (!askTarget(screen, request, target, name, sizeof name)) {
        return;
    }
    char message[160];
    const PrintOutcome outcome =
        printReport(screen, request, target, name, message, sizeof message);
    if (outcome == PrintOutcome::printed) {
        // Has room for the longest name: 11 characters of "Printed to ", up to 199 of the name and
        // the zero make 211.
        char told[240];
        TextBuilder(told, sizeof told)
            .add("Printed to ")
            .add(target == PrintTarget::printer ? "the printer" : name);
        tell(screen, told, " Print ");
    } else if (outcome == PrintOutcome::failed) {
        tell(screen, message, " Print ");
    }
}

const int16_t viewerKeys[] = {key::f2};

// The report in the viewer until Esc; F2 prints it.
bool view(const ReportsScreen& screen, ReportRequest& request) {
    uint32_t lines = 0;
    if (!countLines(screen, request, lines)) {
        return true;
    }
    // The request is a local of the loop in showReports, so the next one may lie at the same
    // address. Without this, the lines held for the last report could be shown as those of the new
    // one.
    held = HeldLines{};
    TextViewer viewer;
    viewer.title = reportList[request.report].title;
    viewer.line = viewerLine;
    viewer.context = &request;
    // The viewer numbers its lines in 16 bits, so a longer report is shown only up to its first
    // 65535 lines.
    viewer.lineCount = static_cast<uint16_t>(lines < 65535 ? lines : 65535);
    viewer.buffer = viewerCells;
    viewer.bufferCells = sizeof viewerCells / sizeof viewerCells[0];
    viewer.finishKeys = viewerKeys;
    viewer.finishKeyCount = 1;
    for (;;) {
        const StepResult result = viewText(viewer, screen.input);
        if (result.outcome == StepOutcome::stopped) {
            return false;
        }
        if (result.key != key::f2) {
            return true;
        }
        // The loop then opens the viewer again with the same TextViewer, whether or not anything
        // was printed.
        print(screen, request);
    }
}

void reportItem(void* context, uint16_t index, char* buffer, uint16_t size) {
    static_cast<void>(context);
    copyText(buffer, size, reportList[index].title);
}

}  // namespace

// Answers from the window when it can, else fills it again around index. While a counted or
// printed run is going on it does not refill, and a line outside the window comes back empty.
void reportViewerLine(const ReportRequest& request, uint16_t index, char* text, uint16_t size) {
    const bool isHeld =
        held.request == &request && index >= held.first && index < held.first + held.count;
    if (!isHeld && !reportRunning) {
        held.request = &request;
        // Keeps 16 lines above the one asked for, so that scrolling up a little needs no new run.
        // Index 100 gives a window from 84 to 147; index 10 gives one from 0.
        held.first = index > heldLines / 4 ? index - heldLines / 4 : 0;
        held.count = 0;
        held.seen = 0;
        runReport(request, {&held, holdLine, nullptr});
    }
    // Tested again because the report may have ended before index, or no run was made.
    const bool inside = index >= held.first && index < held.first + held.count;
    copyText(text, size, inside ? held.lines[index - held.first] : "");
}

PrintOutcome printReport(const ReportsScreen& screen, const ReportRequest& request,
                         PrintTarget target, const char* name, char* message, uint16_t size) {
    const ReportPrinter& printer = screen.printer;
    // When begin fails, nothing was started: end is not called, and message is what begin left
    // there.
    if (!printer.begin(printer.context, target, name, message, size)) {
        return PrintOutcome::failed;
    }
    ProgressDisplay progress;
    openProgressFor(progress, " Printing ", reportList[request.report].title);
    Printing printing{&printer, &progress, &screen.input};
    const ReportResult result = runAlone(request, {&printing, printLine, printProgress});
    closeProgress(progress);
    const bool keep = result.outcome == ReportOutcome::done;
    // Called after every successful begin, however the report ended, since only end can put the
    // printout in place or remove it.
    const bool ended = printer.end(printer.context, keep, message, size);
    if (result.outcome == ReportOutcome::failed) {
        // The report's own failure is the cause, so its text replaces whatever end may have
        // written.
        copyText(message, size, result.message);
        return PrintOutcome::failed;
    }
    if (!keep) {
        return PrintOutcome::stopped;
    }
    return ended ? PrintOutcome::printed : PrintOutcome::failed;
}

bool showReports(const ReportsScreen& screen) {
    ListLayer layer;
    layer.list.title = " Reports ";
    layer.list.item = reportItem;
    layer.list.typing = listTyping;
    layer.list.mouse = listMouse;
    layer.rows = reportCount;
    layer.width = 30;
    layer.layer.buffer = listCells;
    layer.layer.bufferCells = sizeof listCells / sizeof listCells[0];
    // Done once, outside the loop, so nothing here moves the highlight back to the top after a
    // report is closed.
    beginList(layer.list, reportCount);
    for (;;) {
        const StepResult chosen = pickInLayer(layer, screen.input);
        if (chosen.outcome == StepOutcome::stopped) {
            return false;
        }
        if (chosen.outcome != StepOutcome::finished || chosen.key != key::enter) {
            return true;
        }
        ReportRequest request;
        request.report = static_cast<uint8_t>(layer.list.highlight);
        request.today = screen.today;
        request.pageLength = screen.pageLength;
        request.directory = screen.directory;
        // These must live as long as view runs, since the request points into them and each refill
        // of the window reads it again.
        char town[13] = {};
        char landlord[5] = {};
        char days[5] = "30";
        // A cancelled dialog skips view and returns to the list.
        if (askFilters(screen, request, town, landlord, days) && !view(screen, request)) {
            return false;
        }
    }
}

}  // namespace pcscreen::demo
