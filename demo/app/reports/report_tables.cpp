/*
 * Opens the tables and their indexes for the reports, and finds the records whose field equals a
 * text. A search positions the table on a match, from which fields are read and the next match is
 * sought, so the table's current record is the only place the search is kept. Failures to open
 * become a message; failures to read a field become an empty text.
 */
#include "demo/app/reports/report_tables.h"

#include <pcscreen/text.h>

namespace pcscreen::demo {

namespace {

void joinPath(const char* directory, const char* name, char* path, uint16_t size) {
    TextBuilder(path, size).add(directory).add(name);
}

void refuse(const char* name, const char* why, char* message, uint16_t size) {
    TextBuilder(message, size).add(name).add(": ").add(why);
}

bool matches(const ReportTable& table, const char* name, const char* text) {
    char value[64];
    readField(table, name, value, sizeof value);
    return compareText(value, text) == 0;
}

// From record on in the index's order, the first present record whose field is text; false at
// the first that is not, as equal keys lie together. Deleted records keep their place in it.
bool settle(ReportIndex& index, ReportTable& table, uint32_t record, const char* name,
            const char* text) {
    while (record != 0 && table::goTo(table.table, record) == table::TableError::none) {
        // Tested before the deletion mark, so that even a deleted record with another value ends
        // the run of equal keys.
        if (!matches(table, name, text)) {
            return false;
        }
        if (!table::isDeleted(table.table)) {
            return true;
        }
        record = index.order.next(index.order.context, record).record;
    }
    return false;
}

}  // namespace

bool openReportTable(ReportTable& table, const char* directory, const char* name, char* message,
                     uint16_t size) {
    char path[table::tableNameCapacity];
    joinPath(directory, name, path, sizeof path);
    // The buffers are the ReportTable's own, which sets the limits: 12 fields and 256 bytes a
    // record.
    const table::TableBuffers buffers{table.fields, sizeof table.fields / sizeof table.fields[0],
                                      table.record, table.asRead, sizeof table.record};
    const table::TableError error =
        table::openTable(table.table, path, table::TableAccess::read, buffers);
    if (error != table::TableError::none) {
        refuse(name, table::errorText(error), message, size);
        return false;
    }
    return true;
}

bool openReportIndex(ReportIndex& index, ReportTable& table, const char* directory,
                     const char* name, const char* expression, char* message, uint16_t size) {
    char path[table::tableNameCapacity];
    joinPath(directory, name, path, sizeof path);
    const table::IndexError error =
        table::openIndex(index.file, table.table, path, expression, nullptr, nullptr);
    if (error != table::IndexError::none) {
        refuse(name, table::indexErrorText(error), message, size);
        return false;
    }
    // Set only once the index is open; walking and nextEqual go through this order.
    index.order = table::indexOrder(index.file);
    return true;
}

void closeReportIndex(ReportIndex& index) {
    // A negative handle means no open file, so the caller may pass an index the report never
    // opened.
    if (index.file.handle >= 0) {
        table::closeIndexFile(index.file);
    }
}

void closeReportTable(ReportTable& table) {
    if (table.table.handle >= 0) {
        table::closeTable(table.table);
    }
}

void readField(const ReportTable& table, const char* name, char* text, uint16_t size) {
    // The caller is not told of a failure; it sees the same empty text as for a blank field.
    if (table::getField(table.table, name, text, size) != table::TableError::none && size > 0) {
        text[0] = '\0';
    }
}

bool seekEqual(ReportIndex& index, ReportTable& table, const char* name, const char* text) {
    // The field is compared as well as the key, since a key may hold more than the field, as
    // LANDLORD+REF does.
    return table::seekIndex(index.file, text) == table::SeekResult::found &&
           settle(index, table, index.file.order.recordNumber(), name, text);
}

bool nextEqual(ReportIndex& index, ReportTable& table, const char* name, const char* text) {
    // Goes on from the current record, so the caller must not move the table between two calls.
    const uint32_t current = table.table.current;
    return current != 0 &&
           settle(index, table, index.order.next(index.order.context, current).record, name, text);
}

}  // namespace pcscreen::demo
