/*
 * Breaks a stream of body lines into pages and lays out the columns within a line. A body line
 * first brings out a page header if none is written yet or the page is full, and both go through
 * one sending step to the sink. The state in ReportPages carries the page, the lines on it and the
 * stop from call to call.
 */
#include "demo/app/reports/report_pages.h"

#include <pcscreen/text.h>

namespace pcscreen::demo {

namespace {

// The line without the blanks that pad its last column.
bool send(ReportPages& pages, const char* text) {
    char line[reportLineSize];
    uint16_t length = copyText(line, sizeof line, text);
    while (length > 0 && line[length - 1] == ' ') {
        line[--length] = '\0';
    }
    // Once the sink has refused a line it is not called again, and every later send reports the
    // stop.
    if (!pages.stopped && !pages.sink.line(pages.sink.context, line)) {
        pages.stopped = true;
    }
    return !pages.stopped;
}

bool sendHeader(ReportPages& pages) {
    ++pages.page;
    pages.onPage = reportHeaderLines;
    // The name at the left, then as much room as it leaves, the date and the page at the right.
    char right[32];
    TextBuilder(right, sizeof right).add(pages.date).add("   Page ").addNumber(pages.page);
    const uint16_t rightLength = textLength(right);
    ReportLine top;
    // The widths and the gap of two fill the line: with a 10-character date and page 1 the right
    // part has 19, so the title gets 51.
    top.left(pages.title, static_cast<uint16_t>(reportWidth - 2 - rightLength))
        .right(right, rightLength);
    char rule[reportLineSize];
    const uint16_t ruleLength = textLength(pages.heading);
    for (uint16_t i = 0; i < ruleLength; ++i) {
        rule[i] = '-';
    }
    rule[ruleLength] = '\0';
    return send(pages, top.text) && send(pages, "") && send(pages, pages.heading) &&
           send(pages, rule);
}

}  // namespace

bool addReportLine(ReportPages& pages, const char* text) {
    // Page 0 means nothing is written yet, so a report without lines gets no header either. A page
    // length of 60 leaves 56 body lines.
    if ((pages.page == 0 || pages.onPage >= pages.pageLength) && !sendHeader(pages)) {
        return false;
    }
    ++pages.onPage;
    return send(pages, text);
}

ReportLine& ReportLine::left(const char* value, uint16_t width) {
    if (length > 0 && length + 2 <= reportWidth) {
        text[length++] = ' ';
        text[length++] = ' ';
    }
    uint16_t i = 0;
    for (; value != nullptr && value[i] != '\0' && i < width && length < reportWidth; ++i) {
        text[length++] = value[i];
    }
    // Goes on from the same i, so a short or null value is filled up to width.
    for (; i < width && length < reportWidth; ++i) {
        text[length++] = ' ';
    }
    text[length] = '\0';
    return *this;
}

ReportLine& ReportLine::right(const char* value, uint16_t width) {
    const uint16_t valueLength = textLength(value);
    char padded[reportLineSize];
    uint16_t i = 0;
    for (; valueLength < width && i < width - valueLength && i < reportWidth; ++i) {
        padded[i] = ' ';
    }
    padded[i] = '\0';
    copyText(padded + i, static_cast<uint16_t>(reportLineSize - i), value);
    return left(padded, width);
}

void formatPence(int64_t pence, char* buffer, uint16_t size) {
    char digits[24];
    uint16_t count = 0;
    const bool negative = pence < 0;
    // Adding 1 before negating keeps the lowest int64_t from overflowing.
    uint64_t value =
        negative ? static_cast<uint64_t>(-(pence + 1)) + 1 : static_cast<uint64_t>(pence);
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
        if (count == 2) {
            digits[count++] = '.';
        }
    } while (value > 0 || count < 4);
    TextBuilder out(buffer, size);
    if (negative) {
        out.add('-');
    }
    while (count > 0) {
        out.add(digits[--count]);
    }
}

}  // namespace pcscreen::demo
