/*
 * Prints reports on the host to a text file, a PDF or the lp command, through three callbacks
 * handed out in a ReportPrinter. They run in the order begin, line for each line, end, and share
 * one static state instead of their context pointer, so one printout can be under way at a time.
 * Text lines go to the file as they come; those for a PDF or the printer are gathered and turned
 * into output at the end, once it is known that the printout is to be kept.
 */
#include "demo/host/report_printer.h"

#include <hpdf.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/process/output_file.h"

extern char** environ;

namespace pcscreen::demo {

namespace {

struct HostPrinting {
    PrintTarget target = PrintTarget::textFile;
    uint16_t pageLength = 60;
    process::OutputFile file;
    std::vector<std::string> lines;  // a PDF's or the printer's, until the end
};

HostPrinting printing;

void say(char* message, uint16_t size, const std::string& text) {
    // Text that does not fit is cut to size - 1 characters, leaving room for the zero.
    const size_t n = text.size() < size ? text.size() : size - 1u;
    text.copy(message, n);
    message[n] = '\0';
}

// The path of lp in the PATH, or empty.
std::string findLp() {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    // An empty entry in the PATH means the current directory. The bound is <= so that an empty
    // last entry, as in "/bin:", is tried too.
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) {
            end = dirs.size();
        }
        const std::string candidate =
            (end > start ? dirs.substr(start, end - start) : std::string(".")) + "/lp";
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return "";
}

// CP437 as the PDF's standard font encoding has it: the pound sign, the rest of ASCII as it is.
std::string shown(const std::string& line) {
    std::string text;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // One byte out for each byte in, so that columns stay aligned in the fixed-width font.
        text += byte == 0x9C ? '\xA3' : byte < 0x80 ? c : '?';
    }
    return text;
}

// The library calls this on an error; it does nothing, so failures are seen in the returned
// handles and statuses.
void noError(HPDF_STATUS, HPDF_STATUS, void*) {}

// The PDF's bytes: A4, Courier, a report page on each page; empty when the library failed.
std::string pdfBytes(const std::vector<std::string>& lines, uint16_t pageLength) {
    HPDF_Doc pdf = HPDF_New(noError, nullptr);
    if (pdf == nullptr) {
        return "";
    }
    HPDF_Font font = HPDF_GetFont(pdf, "Courier", nullptr);
    // Up to 60 lines a page are set 11 points apart, 660 in all; longer pages share 700 points. 70
    // lines give 10 points with the type still at 9, and 100 lines give 7 with the type cut to 7,
    // so that lines do not overlap.
    const float leading = pageLength > 60 ? 700.0f / pageLength : 11.0f;
    HPDF_Page page = nullptr;
    float y = 0;
    for (size_t i = 0; i < lines.size() && font != nullptr; ++i) {
        // True for the first line and after each full page; pageLength must not be 0.
        if (i % pageLength == 0) {
            if (page != nullptr) {
                HPDF_Page_EndText(page);
            }
            page = HPDF_AddPage(pdf);
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, font, leading < 9.0f ? leading : 9.0f);
            y = HPDF_Page_GetHeight(page) - 60;
        }
        HPDF_Page_TextOut(page, 50, y, shown(lines[i]).c_str());
        y -= leading;
    }
    if (page != nullptr) {
        HPDF_Page_EndText(page);
    }
    std::string bytes;
    if (font != nullptr && HPDF_SaveToStream(pdf) == HPDF_OK) {
        bytes.resize(HPDF_GetStreamSize(pdf));
        HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
        if (HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) !=
                HPDF_OK &&
            size != bytes.size()) {
            bytes.clear();
        }
        bytes.resize(size);
    }
    HPDF_Free(pdf);
    return bytes;
}

// The lines to lp from a file of its own, lp started with its arguments (no shell).
bool sendToLp(const std::vector<std::string>& lines, std::string& error) {
    // A writable array, as mkstemp puts the name it chose in place of the X's; lp is given that
    // same name.
    char path[] = "/tmp/pcscreen_report_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        error = "the printout could not be written";
        return false;
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    const std::string lp = findLp();
    bool sent = false;
    if (!written) {
        error = "the printout could not be written";
    } else if (lp.empty()) {
        error = "no printer: lp is not installed";
    } else {
        char* const arguments[] = {const_cast<char*>("lp"), path, nullptr};
        pid_t child = 0;
        int status = 0;
        // Waits for lp to end, because the file is removed below and lp must have read it by then.
        if (posix_spawn(&child, lp.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, 0) != child) {
            error = "lp could not be started";
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // A child ended by a signal has no exit status, so 128 is shown for it.
            error = "lp refused the printout (status " +
                    std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128) + ")";
        } else {
            sent = true;
        }
    }
    unlink(path);
    return sent;
}

bool begin(void*, PrintTarget target, const char* name, char* message, uint16_t size) {
    printing.target = target;
    printing.lines.clear();
    // The printer needs no file yet: name is not used, and the lines wait in memory until end.
    if (target == PrintTarget::printer) {
        return true;
    }
    const std::string error = printing.file.open(name, process::OnSignal::drop);
    if (!error.empty()) {
        say(message, size, std::string(name) + ": " + error);
        return false;
    }
    return true;
}

bool line(void*, const char* text) {
    if (printing.target == PrintTarget::textFile) {
        const std::string withEnd = std::string(text) + "\n";
        return printing.file.write(withEnd.data(), withEnd.size());
    }
    printing.lines.emplace_back(text);
    return true;
}

bool end(void*, bool keep, char* message, uint16_t size) {
    const PrintTarget target = printing.target;
    std::vector<std::string> lines;
    // Moved out first, so that the shared state holds no lines after any of the returns below.
    lines.swap(printing.lines);
    if (!keep) {
        if (target != PrintTarget::printer) {
            // Text and PDF printouts both have a file open since begin, so a dropped one is
            // abandoned; the printer has none.
            printing.file.abandon();
        }
        return true;
    }
    std::string error;
    if (target == PrintTarget::printer) {
        if (!sendToLp(lines, error)) {
            say(message, size, error);
            return false;
        }
        return true;
    }
    if (target == PrintTarget::pdfFile) {
        const std::string bytes = pdfBytes(lines, printing.pageLength);
        if (bytes.empty()) {
            printing.file.abandon();
            say(message, size, "the PDF could not be made");
            return false;
        }
        printing.file.write(bytes.data(), bytes.size());
    }
    error = printing.file.commit();
    if (!error.empty()) {
        say(message, size, error);
        return false;
    }
    return true;
}

}  // namespace

ReportPrinter hostReportPrinter(uint16_t pageLength) {
    // The page length is kept for end, which needs it to split a PDF into pages. The printer is
    // offered only if lp is found now; sendToLp looks again, as the PATH's folders may change in
    // between.
    printing.pageLength = pageLength;
    ReportPrinter printer;
    printer.pdf = true;
    printer.printer = !findLp().empty();
    printer.begin = begin;
    printer.line = line;
    printer.end = end;
    return printer;
}

}  // namespace pcscreen::demo
