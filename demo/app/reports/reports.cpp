#include "demo/app/reports/reports.h"

#include <pcscreen/text.h>

#include "demo/app/reports/report_dates.h"
#include "demo/app/reports/report_tables.h"

namespace pcscreen::demo {

const ReportInfo reportList[reportCount] = {
    {"rent-roll", "Rent roll"},    {"landlords", "Landlords' properties"},
    {"ending", "Lettings ending"}, {"vacant", "Vacant properties"},
    {"tenants", "Tenants"},
};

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
    const ReportRequest* request = nullptr;
    const ReportSink* sink = nullptr;
    ReportPages pages;
    ReportResult result;
    char title[reportLineSize] = {};
    char heading[reportLineSize] = {};
    char date[12] = {};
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

bool countedLine(void* context, const char* text) {
    Run& r = *static_cast<Run*>(context);
    ++r.result.lines;
    return r.sink->line(r.sink->context, text);
}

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
        if (error == table::TableError::none && moved.records == 0) {
            return true;
        }
    }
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
    return seekEqual(run.propertyByRef, run.properties, "REF", reference) && wanted();
}

void dateText(const Date& date, char* text, uint16_t size) {
    if (formatDate(date, text, size) == 0) {
        copyText(text, size, "");
    }
}

void totalLine(const char* label, uint16_t width, int64_t pence, uint16_t amountWidth) {
    char amount[valueSize];
    money(pence, amount, sizeof amount);
    ReportLine line;
    line.left(label, width).right(amount, amountWidth);
    emit("") && emit(line.text);
}

bool rentRoll() {
    if (!openProperties() || !openLandlords()) {
        return false;
    }
    ReportLine heading;
    heading.left("Ref", 5)
        .left("Address", 22)
        .left("Town", 12)
        .left("Landlord", 15)
        .right("Rent", 10);
    copyText(run.heading, sizeof run.heading, heading.text);
    uint32_t count = 0;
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
        landlordName(code, name, sizeof name);
        money(rent, amount, sizeof amount);
        ++count;
        total += rent;
        ReportLine line;
        line.left(reference, 5).left(address, 22).left(town, 12).left(name, 15).right(amount, 10);
        return emit(line.text);
    });
    if (!whole) {
        return false;
    }
    char label[reportLineSize];
    TextBuilder(label, sizeof label)
        .add("Total: ")
        .addNumber(static_cast<int32_t>(count))
        .add(count == 1 ? " property" : " properties");
    totalLine(label, 5 + 2 + 22 + 2 + 12 + 2 + 15, total, 10);
    return !run.pages.stopped;
}

// A landlord's group of properties: its line before the first, then the properties and their
// subtotal; nothing when none passes the filters.
struct Group {
    uint32_t count = 0;
    int64_t subtotal = 0;
};

bool addToGroup(Group& group, const char* code, const char* name, const char* phone) {
    if (group.count == 0) {
        ReportLine line;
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
    ReportLine line;
    line.left("", 4).left(reference, 5).left(address, 25).left(town, 12).right(amount, 10);
    return emit(line.text);
}

bool endGroup(const Group& group) {
    if (group.count == 0) {
        return true;
    }
    char label[reportLineSize], amount[valueSize];
    TextBuilder(label, sizeof label)
        .add("Subtotal: ")
        .addNumber(static_cast<int32_t>(group.count))
        .add(group.count == 1 ? " property" : " properties");
    money(group.subtotal, amount, sizeof amount);
    ReportLine line;
    line.left("", 4).left(label, 5 + 2 + 25 + 2 + 12).right(amount, 10);
    return emit(line.text) && emit("");
}

bool byLandlord() {
    if (!openProperties() || !openLandlords() ||
        !openIndex(run.propertyByLandlord, run.properties, "PROPLAND.NDX", "LANDLORD+REF")) {
        return false;
    }
    ReportLine heading;
    heading.left("Code", 4).left("Ref", 5).left("Address", 25).left("Town", 12).right("Rent", 10);
    copyText(run.heading, sizeof run.heading, heading.text);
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
    properties += strays.count;
    total += strays.subtotal;
    char label[reportLineSize];
    TextBuilder(label, sizeof label)
        .add("Total: ")
        .addNumber(static_cast<int32_t>(landlords))
        .add(landlords == 1 ? " landlord, " : " landlords, ")
        .addNumber(static_cast<int32_t>(properties))
        .add(properties == 1 ? " property" : " properties");
    ReportLine line;
    char amount[valueSize];
    money(total, amount, sizeof amount);
    line.left(label, 4 + 2 + 5 + 2 + 25 + 2 + 12).right(amount, 10);
    emit(line.text);
    return !run.pages.stopped;
}

bool ending() {
    if (!openLettings() || (filtered() && !openProperties())) {
        return false;
    }
    ReportLine heading;
    heading.left("Ref", 5)
        .left("Prop.", 5)
        .left("Tenant", 19)
        .left("Start", 10)
        .right("Months", 6)
        .left("Last day", 10)
        .right("Days", 5);
    copyText(run.heading, sizeof run.heading, heading.text);
    uint32_t count = 0;
    const bool whole = walk(run.lettings, run.lettingByRef, [&] {
        Date start, last;
        if (!lastDay(last, start)) {
            return true;
        }
        const int32_t days = dayNumber(last) - run.today;
        char reference[valueSize], property[valueSize], tenant[valueSize], months[valueSize];
        readField(run.lettings, "REF", reference, sizeof reference);
        readField(run.lettings, "PROPERTY", property, sizeof property);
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
        ReportLine line;
        line.left(reference, 5)
            .left(property, 5)
            .left(tenant, 19)
            .left(startText, 10)
            .right(months, 6)
            .left(lastText, 10)
            .right(left, 5);
        return emit(line.text);
    });
    if (!whole) {
        return false;
    }
    char label[reportLineSize];
    TextBuilder(label, sizeof label)
        .add("Total: ")
        .addNumber(static_cast<int32_t>(count))
        .add(count == 1 ? " letting" : " lettings");
    emit("") && emit(label);
    return !run.pages.stopped;
}

// Whether a letting of the current property runs today.
bool letToday(const char* reference) {
    bool found = seekEqual(run.lettingByProperty, run.lettings, "PROPERTY", reference);
    for (; found; found = nextEqual(run.lettingByProperty, run.lettings, "PROPERTY", reference)) {
        Date start, last;
        if (lastDay(last, start) && dayNumber(start) <= run.today && run.today <= dayNumber(last)) {
            return true;
        }
    }
    return false;
}

bool vacant() {
    if (!openProperties() || !openTable(run.lettings, "LETTING.DBF") ||
        !openIndex(run.lettingByProperty, run.lettings, "LETPROP.NDX", "PROPERTY")) {
        return false;
    }
    ReportLine heading;
    heading.left("Ref", 5).left("Address", 25).left("Town", 12).right("Beds", 4).right("Rent", 10);
    copyText(run.heading, sizeof run.heading, heading.text);
    uint32_t count = 0;
    uint32_t of = 0;
    int64_t total = 0;
    const bool whole = walk(run.properties, run.propertyByRef, [&] {
        if (!wanted()) {
            return true;
        }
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
        ReportLine line;
        line.left(reference, 5).left(address, 25).left(town, 12).right(beds, 4).right(amount, 10);
        return emit(line.text);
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
    totalLine(label, 5 + 2 + 25 + 2 + 12 + 2 + 4, total, 10);
    return !run.pages.stopped;
}

bool tenants() {
    if (!openTable(run.lettings, "LETTING.DBF") ||
        !openIndex(run.lettingByTenant, run.lettings, "LETTEN.NDX", "UPPER(TENANT)") ||
        !openProperties()) {
        return false;
    }
    ReportLine heading;
    heading.left("Tenant", 21)
        .left("Ref", 5)
        .left("Prop.", 5)
        .left("Address", 23)
        .left("Last day", 10);
    copyText(run.heading, sizeof run.heading, heading.text);
    uint32_t count = 0;
    const bool whole = walk(run.lettings, run.lettingByTenant, [&] {
        char tenant[valueSize], reference[valueSize], property[valueSize], address[valueSize];
        readField(run.lettings, "TENANT", tenant, sizeof tenant);
        readField(run.lettings, "REF", reference, sizeof reference);
        readField(run.lettings, "PROPERTY", property, sizeof property);
        const bool known = seekEqual(run.propertyByRef, run.properties, "REF", property);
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
        if (lastDay(last, start)) {
            dateText(last, lastText, sizeof lastText);
        }
        ++count;
        ReportLine line;
        line.left(tenant, 21)
            .left(reference, 5)
            .left(property, 5)
            .left(address, 23)
            .left(lastText, 10);
        return emit(line.text);
    });
    if (!whole) {
        return false;
    }
    char label[reportLineSize];
    TextBuilder(label, sizeof label)
        .add("Total: ")
        .addNumber(static_cast<int32_t>(count))
        .add(count == 1 ? " tenant" : " tenants");
    emit("") && emit(label);
    return !run.pages.stopped;
}

void makeTitle(const ReportRequest& request) {
    TextBuilder title(run.title, sizeof run.title);
    title.add(reportList[request.report].title);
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
    run = Run{};
    run.request = &request;
    run.sink = &sink;
    run.today = dayNumber(request.today);
    dateText(request.today, run.date, sizeof run.date);
    makeTitle(request);
    run.pages.sink = {&run, countedLine, nullptr};
    run.pages.title = run.title;
    run.pages.date = run.date;
    run.pages.heading = run.heading;
    run.pages.pageLength =
        request.pageLength < minimumPageLength ? minimumPageLength : request.pageLength;
    bool (*const reports[reportCount])() = {rentRoll, byLandlord, ending, vacant, tenants};
    if (request.report < reportCount) {
        reports[request.report]();
    } else {
        copyText(run.result.message, sizeof run.result.message, "no such report");
        run.result.outcome = ReportOutcome::failed;
    }
    closeAll();
    return run.result;
}

}  // namespace pcscreen::demo
