/*
 * Runs one of five reports from the office's tables and sends it to the caller's sink as paged
 * lines. runReport resets the shared static run, prepares the title and the pages, calls the
 * chosen report and closes what it opened. A report opens its tables and indexes, sets its
 * heading, then walks one table in an index's order, looking up related records in the others, and
 * ends with a total. A false return passes a stop or a failure up, while the outcome and message
 * stay in the run. Because the run is shared, only one report can be made at a time.
 */
#include "demo/app/reports/reports.h"

#include <pcscreen/text.h>

#include "demo/app/reports/report_dates.h"
#include "demo/app/reports/report_tables.h"

namespace pcscreen::demo {

// The order is fixed: a request's number indexes this list and the table of functions in
// runReport, and makeTitle knows the lettings ending as number 2.
const ReportInfo reportList[reportCount] = {
    {"rent-roll", "Rent roll"},    {"landlords", "Landlords' properties"},
    {"ending", "Lettings ending"}, {"vacant", "Vacant properties"},
    {"tenants", "Tenants"},
};

// The name matches in either case; the index found is the number a request carries, and -1 means
// no report has that name.
int16_t findReport(const char* name) {
    for (uint8_t i = 0; i < reportCount; ++i) {
        if (compareTextIgnoringCase(name, reportList[i].name) == 0) {
            return i;
        }
    }
    return -1;
}

namespace {

constexpr uint16_t valueSize = 32;
constexpr NumberFormat rentFormat{8, 2};

// Everything one run of a report holds: the tables and indexes it reads, its pages and result.
struct Run {
    // The request and the sink are borrowed from runReport's caller and are to be used only until
    // it returns.
    const ReportRequest* request = nullptr;
    const ReportSink* sink = nullptr;
    ReportPages pages;
    ReportResult result;
    char title[reportLineSize] = {};
    char heading[reportLineSize] = {};
    char date[12] = {};
    // Today as a day number, so that days left and running lettings come from plain subtraction
    // and comparison.
    int32_t today = 0;
    ReportTable properties;
    ReportTable landlords;
    ReportTable lettings;
    ReportIndex propertyByRef;
    ReportIndex propertyByLandlord;
    ReportIndex landlordByCode;
    ReportIndex lettingByRef;
    ReportIndex lettingByProperty;
    ReportIndex lettingByTenant;
};

// Static: the indexes' pages are more than a small stack should carry.
Run run;

// Stands between the pages and the caller's sink so that headers and blank lines are counted too.
// The line is counted before the sink answers, so one it refuses is in the count.
bool countedLine(void* context, const char* text) {
    Run& r = *static_cast<Run*>(context);
    ++r.result.lines;
    return r.sink->line(r.sink->context, text);
}

// Returns false so that an opening step can end with || failed(run), marking the outcome and
// passing the failure on in one expression.
bool failed(Run& r) {
    r.result.outcome = ReportOutcome::failed;
    return false;
}

bool openTable(ReportTable& table, const char* name) {
    return openReportTable(table, run.request->directory, name, run.result.message,
                           sizeof run.result.message) ||
           failed(run);
}

bool openIndex(ReportIndex& index, ReportTable& table, const char* name, const char* expression) {
    return openReportIndex(index, table, run.request->directory, name, expression,
                           run.result.message, sizeof run.result.message) ||
           failed(run);
}

bool openProperties() {
    return openTable(run.properties, "PROPERTY.DBF") &&
           openIndex(run.propertyByRef, run.properties, "PROPREF.NDX", "REF");
}

bool openLandlords() {
    return openTable(run.landlords, "LANDLORD.DBF") &&
           openIndex(run.landlordByCode, run.landlords, "LANDCODE.NDX", "CODE");
}

bool openLettings() {
    return openTable(run.lettings, "LETTING.DBF") &&
           openIndex(run.lettingByRef, run.lettings, "LETREF.NDX", "REF");
}

// Body lines go out through here, so a refusal by the sink is recorded as stopped at once and
// callers need only pass the false on.
bool emit(const char* text) {
    if (!addReportLine(run.pages, text)) {
        run.result.outcome = ReportOutcome::stopped;
        return false;
    }
    return true;
}

bool isSet(const char* filter) {
    return filter != nullptr && filter[0] != '\0';
}

// Whether the current property passes the request's filters.
bool wanted() {
    char value[valueSize];
    if (isSet(run.request->town)) {
        readField(run.properties, "TOWN", value, sizeof value);
        if (compareTextIgnoringCase(value, run.request->town) != 0) {
            return false;
        }
    }
    if (isSet(run.request->landlord)) {
        readField(run.properties, "LANDLORD", value, sizeof value);
        if (compareTextIgnoringCase(value, run.request->landlord) != 0) {
            return false;
        }
    }
    return true;
}

bool filtered() {
    return isSet(run.request->town) || isSet(run.request->landlord);
}

// A blank or unreadable rent counts as 0: the property keeps its row, with 0.00, and adds nothing
// to the total.
int32_t rentOf(const ReportTable& table) {
    char value[valueSize];
    readField(table, "RENT", value, sizeof value);
    int32_t pence = 0;
    return parseMoney(value, rentFormat, pence) == 1 ? pence : 0;
}

void money(int64_t pence, char* text, uint16_t size) {
    formatPence(pence, text, size);
}

// Goes through the table in the index's order, the deleted records left out, telling progress
// after each record; false when the report stopped or failed.
template <typename Each>
bool walk(ReportTable& table, ReportIndex& index, Each each) {
    table::View view{&table.table, &index.order, nullptr, true};
    uint32_t done = 0;
    table::TableError error = table::firstRecord(view);
    while (error == table::TableError::none) {
        ++done;
        // Told before the record's own work, so a stop here leaves out its row.
        if (run.sink->progress != nullptr &&
            !run.sink->progress(run.sink->context, done, table.table.recordCount)) {
            run.result.outcome = ReportOutcome::stopped;
            return false;
        }
        if (!each()) {
            return false;
        }
        const table::Moved moved = table::skipRecords(view, 1);
        error = moved.error;
        // A step that moves by no records without an error is the end of the table, and the walk
        // is whole.
        if (error == table::TableError::none && moved.records == 0) {
            return true;
        }
    }
    // A table with no record to show is a whole walk too, so the report still prints its total of
    // none.
    if (error == table::TableError::noRecord) {
        return true;
    }
    TextBuilder(run.result.message, sizeof run.result.message)
        .add(table.table.name)
        .add(": ")
        .add(table::errorText(error));
    return failed(run);
}

// The name of the landlord of that code, or what is wrong with it.
void landlordName(const char* code, char* name, uint16_t size) {
    if (code[0] == '\0') {
        copyText(name, size, "(none)");
    } else if (seekEqual(run.landlordByCode, run.landlords, "CODE", code)) {
        readField(run.landlords, "NAME", name, size);
    } else {
        TextBuilder(name, size).add(code).add(" (unknown)");
    }
}

// The letting's last day, false when its start or months are not a letting's.
bool lastDay(Date& last, Date& start) {
    char value[valueSize];
    readField(run.lettings, "START", value, sizeof value);
    int32_t months = 0;
    if (!readTableDate(value, start)) {
        return false;
    }
    readField(run.lettings, "MONTHS", value, sizeof value);
    // The upper limit keeps the year within int16_t: a start in 9999 with 999 months ends at most
    // 84 years later.
    if (textToNumber(value, months) != 1 || months < 1 || months > 999) {
        return false;
    }
    last = lastDayLet(start, static_cast<uint16_t>(months));
    return true;
}

// Whether the letting's property (by its reference) passes the filters; without filters every
// letting does.
bool propertyWanted(const char* reference) {
    if (!filtered()) {
        return true;
    }
    // The search must come first, as it makes the property current for wanted(). With a filter
    // set, a letting whose property is not found is left out.
    return seekEqual(run.propertyByRef, run.properties, "REF", reference) && wanted();
}

void dateText(const Date& date, char* text, uint16_t size) {
    if (formatDate(date, text, size) == 0) {
        copyText(text, size, "");
    }
}

// A report's column: its heading, its width, and whether its values stand at the right.
struct Column {
    const char* name;
    uint16_t width;
    bool right;
};

// The count is taken from both arrays, so a row with more or fewer values than columns does not
// compile.
template <uint16_t count>
ReportLine columnLine(const Column (&columns)[count], const char* const (&values)[count]) {
    ReportLine line;
    for (uint16_t i = 0; i < count; ++i) {
        if (columns[i].right) {
            line.right(values[i], columns[i].width);
        } else {
            line.left(values[i], columns[i].width);
        }
    }
    return line;
}

template <uint16_t count>
void setHeading(const Column (&columns)[count]) {
    const char* names[count];
    for (uint16_t i = 0; i < count; ++i) {
        names[i] = columns[i].name;
    }
    copyText(run.heading, sizeof run.heading, columnLine(columns, names).text);
}

template <uint16_t count>
bool emitRow(const Column (&columns)[count], const char* const (&values)[count]) {
    return emit(columnLine(columns, values).text);
}

// The label over the columns from first to the one before the last, the sum under the last;
// blank under the columns before first.
template <uint16_t count>
bool sumLine(const Column (&columns)[count], uint16_t first, const char* label, int64_t pence) {
    uint16_t before = 0, span = 0;
    for (uint16_t i = 0; i + 1 < count; ++i) {
        // Each column after the first of its part brings the gap of two that ReportLine would put
        // before it. For the landlords' columns with first 1, before is 4 and span is 5 + 27 + 14
        // = 46, so the sum starts at the Rent column.
        uint16_t& width = i < first ? before : span;
        const bool opens = i == 0 || i == first;
        width = static_cast<uint16_t>(width + (opens ? 0 : 2) + columns[i].width);
    }
    char amount[valueSize];
    money(pence, amount, sizeof amount);
    ReportLine line;
    if (first > 0) {
        line.left("", before);
    }
    line.left(label, span).right(amount, columns[count - 1].width);
    return emit(line.text);
}

// "Total: 3 lettings", or with another lead.
void countLabel(char* label, const char* lead, uint32_t count, const char* one, const char* many) {
    // The label's buffer must hold reportLineSize characters, as its size is not passed.
    TextBuilder(label, reportLineSize)
        .add(lead)
        .addNumber(static_cast<int32_t>(count))
        .add(count == 1 ? one : many);
}

// The count under the report's lines; false when the report stopped.
bool countTotal(uint32_t count, const char* one, const char* many) {
    char label[reportLineSize];
    countLabel(label, "Total: ", count, one, many);
    // The result is left aside because pages.stopped tells afterwards whether either line was
    // refused.
    emit("") && emit(label);
    return !run.pages.stopped;
}

// The widths and gaps fill the line exactly: 64 for the columns and 4 gaps of 2 make 72. Widening
// one column means narrowing another.
constexpr Column rentRollColumns[] = {
    {"Ref", 5, false},       {"Address", 22, false}, {"Town", 12, false},
    {"Landlord", 15, false}, {"Rent", 10, true},
};

bool rentRoll() {
    if (!openProperties() || !openLandlords()) {
        return false;
    }
    setHeading(rentRollColumns);
    uint32_t count = 0;
    // Wider than a single rent, since a sum in int32_t would overflow above 21474836.47 pounds.
    int64_t total = 0;
    const bool whole = walk(run.properties, run.propertyByRef, [&] {
        if (!wanted()) {
            return true;
        }
        char reference[valueSize], address[valueSize], town[valueSize], code[valueSize];
        char name[valueSize], amount[valueSize];
        readField(run.properties, "REF", reference, sizeof reference);
        readField(run.properties, "ADDRESS", address, sizeof address);
        readField(run.properties, "TOWN", town, sizeof town);
        readField(run.properties, "LANDLORD", code, sizeof code);
        const int32_t rent = rentOf(run.properties);
        // Finding the name moves only the landlords table, so the walk of the properties goes on
        // undisturbed.
        landlordName(code, name, sizeof name);
        money(rent, amount, sizeof amount);
        ++count;
        total += rent;
        return emitRow(rentRollColumns, {reference, address, town, name, amount});
    });
    if (!whole) {
        return false;
    }
    char label[reportLineSize];
    countLabel(label, "Total: ", count, " property", " properties");
    emit("") && sumLine(rentRollColumns, 0, label, total);
    return !run.pages.stopped;
}

// A landlord's group of properties: its line before the first, then the properties and their
// subtotal; nothing when none passes the filters.
constexpr Column landlordColumns[] = {
    {"Code", 4, false},  {"Ref", 5, false},  {"Address", 25, false},
    {"Town", 12, false}, {"Rent", 10, true},
};

struct Group {
    uint32_t count = 0;
    int64_t subtotal = 0;
};

bool addToGroup(Group& group, const char* code, const char* name, const char* phone) {
    // The landlord's line waits for the first property that passes the filters, so a landlord
    // without one leaves no trace in the report.
    if (group.count == 0) {
        ReportLine line;
        // The name takes the room of the Ref and Address columns and the gap between them, 32 in
        // all, which puts the phone under Town.
        line.left(code, 4).left(name, 25 + 2 + 5).left(phone, 14);
        if (!emit(line.text)) {
            return false;
        }
    }
    char reference[valueSize], address[valueSize], town[valueSize], amount[valueSize];
    readField(run.properties, "REF", reference, sizeof reference);
    readField(run.properties, "ADDRESS", address, sizeof address);
    readField(run.properties, "TOWN", town, sizeof town);
    const int32_t rent = rentOf(run.properties);
    money(rent, amount, sizeof amount);
    ++group.count;
    group.subtotal += rent;
    return emitRow(landlordColumns, {"", reference, address, town, amount});
}

bool endGroup(const Group& group) {
    if (group.count == 0) {
        return true;
    }
    char label[reportLineSize];
    countLabel(label, "Subtotal: ", group.count, " property", " properties");
    // The blank line parts the group from what follows, which is why byLandlord prints its total
    // without one of its own.
    return sumLine(landlordColumns, 1, label, group.subtotal) && emit("");
}

bool byLandlord() {
    // The properties table has two indexes here: the one by landlord finds each group, in order of
    // reference within it, and the one by reference gives the second walk its order.
    if (!openProperties() || !openLandlords() ||
        !openIndex(run.propertyByLandlord, run.properties, "PROPLAND.NDX", "LANDLORD+REF")) {
        return false;
    }
    setHeading(landlordColumns);
    uint32_t landlords = 0;
    uint32_t properties = 0;
    int64_t total = 0;
    const bool whole = walk(run.landlords, run.landlordByCode, [&] {
        char code[valueSize], name[valueSize], phone[valueSize];
        readField(run.landlords, "CODE", code, sizeof code);
        readField(run.landlords, "NAME", name, sizeof name);
        readField(run.landlords, "PHONE", phone, sizeof phone);
        Group group;
        bool found = seekEqual(run.propertyByLandlord, run.properties, "LANDLORD", code);
        for (; found; found = nextEqual(run.propertyByLandlord, run.properties, "LANDLORD", code)) {
            // A false here can only mean the sink stopped the report, as a property the filters
            // leave out is passed over by the first test.
            if (wanted() && !addToGroup(group, code, name, phone)) {
                return false;
            }
        }
        landlords += group.count > 0 ? 1 : 0;
        properties += group.count;
        total += group.subtotal;
        return endGroup(group);
    });
    // The properties whose landlord is not on file, so that the total is every property's.
    Group strays;
    // The second walk keeps only properties with a blank code or one that no present landlord has.
    // Deleted landlords are passed over by the search as by the first walk, so their properties
    // come out here.
    const bool all = whole && walk(run.properties, run.propertyByRef, [&] {
                         char code[valueSize];
                         readField(run.properties, "LANDLORD", code, sizeof code);
                         return !wanted() ||
                                (code[0] != '\0' &&
                                 seekEqual(run.landlordByCode, run.landlords, "CODE", code)) ||
                                addToGroup(strays, "", "(landlord not on file)", "");
                     });
    if (!all || !endGroup(strays)) {
        return false;
    }
    // Strays add to the properties and the sum but not to the count of landlords, since their
    // group stands for no landlord.
    properties += strays.count;
    total += strays.subtotal;
    char label[reportLineSize];
    TextBuilder(label, sizeof label)
        .add("Total: ")
        .addNumber(static_cast<int32_t>(landlords))
        .add(landlords == 1 ? " landlord, " : " landlords, ")
        .addNumber(static_cast<int32_t>(properties))
        .add(properties == 1 ? " property" : " properties");
    sumLine(landlordColumns, 0, label, total);
    return !run.pages.stopped;
}

constexpr Column endingColumns[] = {
    {"Ref", 5, false},   {"Prop.", 5, false},     {"Tenant", 19, false}, {"Start", 10, false},
    {"Months", 6, true}, {"Last day", 10, false}, {"Days", 5, true},
};

bool ending() {
    // The properties are needed only to test a filter, so without one the report does not open
    // that table.
    if (!openLettings() || (filtered() && !openProperties())) {
        return false;
    }
    setHeading(endingColumns);
    uint32_t count = 0;
    const bool whole = walk(run.lettings, run.lettingByRef, [&] {
        Date start, last;
        // A letting without a usable start or number of months has no last day to compare, so it
        // is left out and not counted.
        if (!lastDay(last, start)) {
            return true;
        }
        const int32_t days = dayNumber(last) - run.today;
        char reference[valueSize], property[valueSize], tenant[valueSize], months[valueSize];
        readField(run.lettings, "REF", reference, sizeof reference);
        readField(run.lettings, "PROPERTY", property, sizeof property);
        // A letting that ends today has 0 days left and is listed; one that ended yesterday has -1
        // and is not. The property is looked up last, so lettings outside the range cost no
        // search.
        if (days < 0 || days > run.request->days || !propertyWanted(property)) {
            return true;
        }
        readField(run.lettings, "TENANT", tenant, sizeof tenant);
        readField(run.lettings, "MONTHS", months, sizeof months);
        char startText[12], lastText[12], left[8];
        dateText(start, startText, sizeof startText);
        dateText(last, lastText, sizeof lastText);
        numberToText(days, left, sizeof left);
        ++count;
        return emitRow(endingColumns,
                       {reference, property, tenant, startText, months, lastText, left});
    });
    return whole && countTotal(count, " letting", " lettings");
}

// Whether a letting of the current property runs today.
bool letToday(const char* reference) {
    bool found = seekEqual(run.lettingByProperty, run.lettings, "PROPERTY", reference);
    for (; found; found = nextEqual(run.lettingByProperty, run.lettings, "PROPERTY", reference)) {
        Date start, last;
        // Both ends count as let: one month from 1 May 2024 runs to 31 May, so on 1 June the
        // property is vacant unless another letting covers that day. Lettings with bad dates are
        // passed over.
        if (lastDay(last, start) && dayNumber(start) <= run.today && run.today <= dayNumber(last)) {
            return true;
        }
    }
    return false;
}

constexpr Column vacantColumns[] = {
    {"Ref", 5, false}, {"Address", 25, false}, {"Town", 12, false},
    {"Beds", 4, true}, {"Rent", 10, true},
};

bool vacant() {
    // Opens the lettings without their index by reference, since letToday needs only the one by
    // property.
    if (!openProperties() || !openTable(run.lettings, "LETTING.DBF") ||
        !openIndex(run.lettingByProperty, run.lettings, "LETPROP.NDX", "PROPERTY")) {
        return false;
    }
    setHeading(vacantColumns);
    uint32_t count = 0;
    uint32_t of = 0;
    int64_t total = 0;
    const bool whole = walk(run.properties, run.propertyByRef, [&] {
        if (!wanted()) {
            return true;
        }
        // Counts the properties that pass the filters before the test for a letting, so the total
        // can read 3 vacant of 10 properties.
        ++of;
        char reference[valueSize];
        readField(run.properties, "REF", reference, sizeof reference);
        if (letToday(reference)) {
            return true;
        }
        char address[valueSize], town[valueSize], beds[valueSize], amount[valueSize];
        readField(run.properties, "ADDRESS", address, sizeof address);
        readField(run.properties, "TOWN", town, sizeof town);
        readField(run.properties, "BEDS", beds, sizeof beds);
        const int32_t rent = rentOf(run.properties);
        money(rent, amount, sizeof amount);
        ++count;
        total += rent;
        return emitRow(vacantColumns, {reference, address, town, beds, amount});
    });
    if (!whole) {
        return false;
    }
    char label[reportLineSize];
    TextBuilder(label, sizeof label)
        .add("Total: ")
        .addNumber(static_cast<int32_t>(count))
        .add(" vacant of ")
        .addNumber(static_cast<int32_t>(of))
        .add(of == 1 ? " property" : " properties");
    emit("") && sumLine(vacantColumns, 0, label, total);
    return !run.pages.stopped;
}

constexpr Column tenantColumns[] = {
    {"Tenant", 21, false},  {"Ref", 5, false},       {"Prop.", 5, false},
    {"Address", 23, false}, {"Last day", 10, false},
};

bool tenants() {
    if (!openTable(run.lettings, "LETTING.DBF") ||
        !openIndex(run.lettingByTenant, run.lettings, "LETTEN.NDX", "UPPER(TENANT)") ||
        !openProperties()) {
        return false;
    }
    setHeading(tenantColumns);
    uint32_t count = 0;
    const bool whole = walk(run.lettings, run.lettingByTenant, [&] {
        char tenant[valueSize], reference[valueSize], property[valueSize], address[valueSize];
        readField(run.lettings, "TENANT", tenant, sizeof tenant);
        readField(run.lettings, "REF", reference, sizeof reference);
        readField(run.lettings, "PROPERTY", property, sizeof property);
        const bool known = seekEqual(run.propertyByRef, run.properties, "REF", property);
        // The property is read only when it was found, as otherwise the table stands on some other
        // record. Without filters an unknown property keeps its row and shows (not found).
        if (filtered() && !(known && wanted())) {
            return true;
        }
        if (known) {
            readField(run.properties, "ADDRESS", address, sizeof address);
        } else {
            copyText(address, sizeof address, "(not found)");
        }
        Date start, last;
        char lastText[12] = {};
        // Unlike the report of lettings ending, this one keeps a letting with bad dates and leaves
        // its last day blank.
        if (lastDay(last, start)) {
            dateText(last, lastText, sizeof lastText);
        }
        // Rows are lettings, so a tenant with two of them is listed and counted twice.
        ++count;
        return emitRow(tenantColumns, {tenant, reference, property, address, lastText});
    });
    return whole && countTotal(count, " tenant", " tenants");
}

void makeTitle(const ReportRequest& request) {
    TextBuilder title(run.title, sizeof run.title);
    title.add(reportList[request.report].title);
    // Number 2 is the lettings ending in reportList, and days matter to that report alone. With
    // both filters a title reads like Lettings ending within 30 days: York, L01.
    if (request.report == 2) {
        title.add(" within ").addNumber(request.days).add(request.days == 1 ? " day" : " days");
    }
    if (isSet(request.town)) {
        title.add(": ").add(request.town);
    }
    if (isSet(request.landlord)) {
        title.add(isSet(request.town) ? ", " : ": ").add(request.landlord);
    }
}

void closeAll() {
    // Indexes are closed before the tables they were opened on. The lists name every table and
    // index of a run, so one added to Run must be added here as well; those never opened are
    // passed over.
    ReportIndex* const indexes[] = {&run.propertyByRef,     &run.propertyByLandlord,
                                    &run.landlordByCode,    &run.lettingByRef,
                                    &run.lettingByProperty, &run.lettingByTenant};
    for (ReportIndex* index : indexes) {
        closeReportIndex(*index);
    }
    ReportTable* const tables[] = {&run.properties, &run.landlords, &run.lettings};
    for (ReportTable* table : tables) {
        closeReportTable(*table);
    }
}

}  // namespace

ReportResult runReport(const ReportRequest& request, const ReportSink& sink) {
    // Clears the counts, page number, message and handles of the run before. The old handles are
    // lost here, so each run has to close its files before it returns.
    run = Run{};
    run.request = &request;
    run.sink = &sink;
    run.today = dayNumber(request.today);
    dateText(request.today, run.date, sizeof run.date);
    makeTitle(request);
    // The pages send to countedLine, with the run as its context. They get no progress function
    // because walk calls the caller's own.
    run.pages.sink = {&run, countedLine, nullptr};
    run.pages.title = run.title;
    run.pages.date = run.date;
    // Still empty at this point; the pages keep the pointer, and the report fills the text in with
    // setHeading.
    run.pages.heading = run.heading;
    // At least 8 lines a page, so that 4 remain for the body under the header.
    run.pages.pageLength =
        request.pageLength < minimumPageLength ? minimumPageLength : request.pageLength;
    bool (*const reports[reportCount])() = {rentRoll, byLandlord, ending, vacant, tenants};
    if (request.report < reportCount) {
        // The result can be ignored, as whatever made it false has already set the outcome.
        reports[request.report]();
    } else {
        copyText(run.result.message, sizeof run.result.message, "no such report");
        run.result.outcome = ReportOutcome::failed;
    }
    closeAll();
    return run.result;
}

}  // namespace pcscreen::demo
