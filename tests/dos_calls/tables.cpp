// The table part in a DOS program, one line a step: a new table made, records appended and read
// back, a value refused, a record replaced, one deleted and the table packed, and what DOS said
// to the table's locks. Leaves PEOPLE.DBF for the host test to read.
#include <pcscreen/dos/files.h>
#include <pcscreen/table.h>

using namespace pcscreen;
using table::TableError;

namespace {

void say(const char* label, const char* text) {
    dos::writeString(dos::standardOutput, label);
    dos::writeString(dos::standardOutput, " ");
    dos::writeString(dos::standardOutput, text);
    dos::writeString(dos::standardOutput, "\r\n");
}

void sayError(const char* label, TableError error) {
    say(label, table::errorText(error));
}

table::Field fields[4];
uint8_t record[64];
uint8_t asRead[64];

}  // namespace

int main() {
    const table::FieldSpec specs[] = {
        {"NAME", 'C', 10, 0}, {"TOWN", 'C', 8, 0}, {"RENT", 'N', 8, 2}};
    table::Table people;
    sayError("create", table::createTable(people, "PEOPLE.DBF", specs, 3,
                                          {fields, 4, record, asRead, sizeof record}));
    say("users", people.oneUser ? "one: this DOS has no file sharing" : "several");
    const char* const rows[3][3] = {
        {"Ann", "Bath", "450"}, {"Bob", "Leeds", "012.5"}, {"Cat", "York", "75.25"}};
    for (const auto& row : rows) {
        table::blankRecord(people);
        table::setField(people, "NAME", row[0]);
        table::setField(people, "TOWN", row[1]);
        table::setField(people, "RENT", row[2]);
        sayError("append", table::appendRecord(people));
    }
    sayError("too big", table::setField(people, "RENT", "123456.78"));
    char text[16];
    sayError("go to 2", table::goTo(people, 2));
    table::getField(people, "RENT", text, sizeof text);
    say("rent", text);
    table::setField(people, "TOWN", "Hull");
    sayError("save", table::saveRecord(people));
    table::goTo(people, 1);
    sayError("delete", table::deleteRecord(people));
    sayError("pack", table::packTable(people));
    sayError("go to 1", table::goTo(people, 1));
    table::getField(people, "TOWN", text, sizeof text);
    say("town", text);
    sayError("close", table::closeTable(people));
    return 0;
}
