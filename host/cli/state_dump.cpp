/*
 * Writes the library's static records and some BIOS values as one JSON object. visitStaticRecords
 * hands the records to JsonFields, which opens a nested object for a record and lets visitFields
 * call it back with the fields; a table of records goes through Columns first, which regroups the
 * values by field. Each nested object is closed before its parent is written to again.
 */
#include "host/cli/state_dump.h"

#include <stddef.h>

#include <string_view>
#include <utility>
#include <vector>

#include "core/binding/static_records.h"
#include "host/cli/json_object.h"
#include "platform/bios_data.h"

namespace pcscreen::cli {

namespace {

// A table of records as one array per field, in the order of the records' description.
class Columns {
public:
    template <typename Field>
    void field(std::string_view name, const Field& value) {
        // Only the first record creates columns; later ones find theirs by position, so all must
        // visit the same fields in the same order. Records {x 1, y 2} and {x 3, y 4} give x 1, 3
        // and y 2, 4.
        if (index_ == columns_.size()) {
            columns_.push_back({name, {}});
        }
        columns_[index_++].second.push_back(static_cast<long long>(value));
    }
    // Leaves index_ alone, so a skipped pointer takes up no column.
    template <typename Pointer>
    void handler(std::string_view, const Pointer&) {}

    template <typename Record, size_t count>
    void add(Record (&records)[count]) {
        for (Record& record : records) {
            // Back to the first column; without this the next record's values would open new
            // columns.
            index_ = 0;
            visitFields(record, *this);
        }
    }
    void write(JsonObject& out) const {
        for (const auto& [name, values] : columns_) {
            out.add(name, values);
        }
    }

private:
    // The names are views, so the strings passed to field must outlive this object.
    std::vector<std::pair<std::string_view, std::vector<long long>>> columns_;
    size_t index_ = 0;
};

// Each field under its own name; the handler pointers are left out.
class JsonFields {
public:
    explicit JsonFields(JsonObject& out) : out_(out) {}

    template <typename Record>
    void staticRecord(const char* name, Record& record) {
        this->record(name, record);
    }
    template <typename Field>
    void field(const char* name, const Field& value) {
        out_.add(name, value);
    }
    template <typename Pointer>
    void handler(const char*, const Pointer&) {}
    template <typename Record>
    void record(const char* name, Record& record) {
        JsonObject fields = out_.object(name);
        // A second visitor bound to the nested object, so that the record's fields land there and
        // not in out_.
        JsonFields inner(fields);
        visitFields(record, inner);
        fields.close();
    }
    template <typename Record, size_t count>
    void table(const char* name, Record (&records)[count]) {
        JsonObject fields = out_.object(name);
        JsonFields(fields).columns(records);
        fields.close();
    }
    template <typename Record, size_t count>
    void columns(Record (&records)[count]) {
        Columns columns;
        columns.add(records);
        columns.write(out_);
    }

private:
    JsonObject& out_;
};

// The BIOS's side: the keyboard buffer and the hardware cursor of the active page.
void dumpBios(JsonObject& out, const vpc::VirtualPC& pc) {
    out.add("head", pc.wordAt(bios::dataSegment, bios::keyBufferHead));
    out.add("tail", pc.wordAt(bios::dataSegment, bios::keyBufferTail));
    out.add("words", pc.waitingKeys());
    // The cursor is asked for by page, so the active page is read first.
    const uint8_t page = pc.byteAt(bios::dataSegment, bios::activePage);
    out.add("cursorRow", pc.cursorRow(page));
    out.add("cursorCol", pc.cursorCol(page));
}

}  // namespace

std::string stateDump(const vpc::VirtualPC& pc) {
    std::string out;
    JsonObject top(out, 0);
    JsonFields records(top);
    visitStaticRecords(records);
    JsonObject biosFields = top.object("bios");
    dumpBios(biosFields, pc);
    biosFields.close();
    top.close();
    out += '\n';
    return out;
}

}  // namespace pcscreen::cli
