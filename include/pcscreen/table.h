// Tables: dBASE III table files (.DBF, version 03h), read and written one record at a time where
// it lies, for any number of records and for several programs at once. The caller owns every
// buffer (the field descriptors and the record's bytes), so that memory does not grow with the
// table. Freestanding, as <pcscreen/pcscreen.h> is; the same on the host and in DOS programs.
// docs/tables.md has the file layout, the locks and an example.
#pragma once

#include <stdint.h>

namespace pcscreen::table {

enum class TableError : uint8_t {
    none,
    // The file's own answers.
    missing,  // no table of that name
    exists,   // a new table's name is taken
    denied,   // not allowed: read-only, a directory, no permission
    locked,   // another program holds the record or the table: try again
    special,  // a link, a device or a FIFO, not a file
    full,     // the disk is full
    failed,   // the file would not read or write
    // The table's.
    damaged,      // not a table file, cut short, or bytes after its end mark
    otherKind,    // a table of another kind (Table::version and kindName say which): left alone
    tooWide,      // more fields, or longer records, than the caller's buffers hold
    noField,      // no field of that name or number
    doesNotFit,   // the value has more characters or digits than the field
    notAValue,    // the value is not of the field's type: letters in a number, a bad date
    noRecord,     // no record of that number
    readOnly,     // the table was opened for reading
    changed,      // another program changed the record since it was read: see saveRecord
    inUse,        // another program has the table open (pack needs it alone)
    badCondition  // a filter's terms do not make one condition
};

// One line for a reader ("the value does not fit its field"), for any error.
const char* errorText(TableError error);

// What a table's version byte says it is: "a dBASE III table", "a dBASE IV table with memo
// fields", "a Visual FoxPro table", ..., or "not a table file".
const char* kindName(uint8_t version);
// What an opened table is, its fields' types counted: a version 03h table with memo fields is
// "a table with memo fields", one with F fields "a dBASE IV table".
struct Table;
const char* kindName(const Table& table);

// A field: C text (left-aligned, blank-padded), N a number (right-aligned, its decimals after a
// point), D a date (YYYYMMDD), L a logical (T, F, Y, N, or ? when unknown).
struct Field {
    char name[11];  // up to 10 characters, zero-terminated
    char type;
    uint8_t length;
    uint8_t decimals;
    uint16_t offset;  // of the field's bytes in the record, after the flag
};

// A new table's field, as createTable takes it.
struct FieldSpec {
    const char* name;
    char type;
    uint8_t length;
    uint8_t decimals;
};

// The caller's storage for one open table. record and asRead are recordCapacity bytes each.
struct TableBuffers {
    Field* fields;
    uint8_t fieldCapacity;
    uint8_t* record;  // the current record: what getField reads and setField writes
    uint8_t* asRead;  // the record as it was read from the file
    uint16_t recordCapacity;
};

constexpr uint16_t tableNameCapacity = 256;
constexpr uint8_t codePage437 = 0x01;  // the code page byte of a new table

// What keeps something current with the table's records (its indexes): told around each write
// of a record. begin comes before the table is written and end after it has reached the disk, so
// that a change cut short between them can be seen afterwards; added and replaced give the
// record's bytes (before: as the file held them). Deleting and recalling change no key and are
// not told; packed is told after a pack, when every record has a new number. Any answer but
// none is handed back by the call that wrote.
struct ChangeWatch {
    void* context;
    TableError (*begin)(void* context);
    TableError (*added)(void* context, const uint8_t* record, uint32_t number);
    TableError (*replaced)(void* context, const uint8_t* before, const uint8_t* after,
                           uint32_t number);
    TableError (*end)(void* context);
    TableError (*packed)(void* context);
};

enum class TableAccess : uint8_t {
    read,
    readWrite,
};

// An open table. Read its fields freely; change it only through the calls below.
struct Table {
    int32_t handle = -1;
    char name[tableNameCapacity] = {};  // the file's name as the directory holds it
    TableBuffers buffers = {};
    uint8_t fieldCount = 0;
    uint8_t version = 0;
    uint8_t codePage = 0;
    uint16_t headerLength = 0;
    uint16_t recordLength = 0;  // with its flag byte
    uint32_t recordCount = 0;   // as the header said when last read
    uint32_t current = 0;       // the record in the buffers; 0: none (a new record, or none yet)
    bool writable = false;
    bool oneUser = false;    // the system has no locks: the program runs for one user
    uint8_t userSlot = 0;    // the lock that says this program has the table open
    uint8_t errorField = 0;  // the field of the last doesNotFit or notAValue
    char otherField = 0;     // on otherKind with a version of 03h: the field type that says so
    const ChangeWatch* watch = nullptr;  // set by the caller after opening; null: none
};

// Opens a table file; its name is found whatever its case. On otherKind, version says what it is.
TableError openTable(Table& table, const char* name, TableAccess access,
                     const TableBuffers& buffers);
// Makes a new table, empty, with code page 437, and opens it for reading and writing.
TableError createTable(Table& table, const char* name, const FieldSpec* fields, uint8_t fieldCount,
                       const TableBuffers& buffers);
TableError closeTable(Table& table);

// The field's number, or -1 when the table has none of that name (in any case).
int16_t fieldNumber(const Table& table, const char* name);

// Reads record `record` (1 to recordCount) into the buffers.
TableError goTo(Table& table, uint32_t record);
// The buffers hold a new record of blanks, for appendRecord; current becomes 0.
void blankRecord(Table& table);

// A field's value in the current record, without its padding, zero-terminated in text (size
// bytes; tooWide when it would not fit).
TableError getField(const Table& table, uint8_t field, char* text, uint16_t size);
TableError getField(const Table& table, const char* name, char* text, uint16_t size);
// Puts a value into the current record's buffer, or refuses it (doesNotFit, notAValue) and
// leaves the buffer as it was: a value is never cut. A number is put right-aligned with the
// field's decimals ("12.5" in N 8.2 is "   12.50"); its leading zeros are not digits.
TableError setField(Table& table, uint8_t field, const char* text);
TableError setField(Table& table, const char* name, const char* text);

bool isDeleted(const Table& table);

// The buffer's record as a new one at the table's end (under the table's lock, after the count
// is read again): current becomes its number.
TableError appendRecord(Table& table);
// The buffer's record in place of record `current`, and only its bytes and the header's date
// are written. Under the record's lock it is read again first: when another program changed it
// since it was read, nothing is written and the answer is `changed`; then asRead holds theirs
// and record still holds this program's, and a second saveRecord writes this program's over
// theirs (or takeTheirs gives them up).
TableError saveRecord(Table& table);
// The record's copy as the file holds it becomes the buffer's again (after `changed`).
void takeTheirs(Table& table);
// The flag of record `current`, written as saveRecord writes.
TableError deleteRecord(Table& table);
TableError recallRecord(Table& table);
// A new file of the records not deleted, in their order, that takes the table's name; needs the
// table alone (inUse otherwise). The table stays open on the new file, at no record.
TableError packTable(Table& table);

// An order of the table's records: file order (fileOrder), or an index's. Each step answers the
// record number, 0 when there is none.
struct OrderStep {
    uint32_t record;
    TableError error;
};

struct Order {
    void* context;
    OrderStep (*first)(void* context);
    OrderStep (*last)(void* context);
    // The record after (before) `record` in this order.
    OrderStep (*next)(void* context, uint32_t record);
    OrderStep (*previous)(void* context, uint32_t record);
};

// The records in the file's order, over `table` (the context).
Order fileOrder(Table& table);

// A condition on fields, the caller's array of terms in postfix order: each test pushes its
// answer, each `all` or `any` takes the last `operands` answers and pushes one.
// "TOWN = Bath and BEDS > 2" is {equal TOWN Bath}, {greater BEDS 2}, {all, 2}.
enum class TermKind : uint8_t {
    equal,  // the field's value, without its padding, is the text
    less,   // numbers compare as numbers, text and dates as text
    greater,
    contains,  // the text is in the field's value, in any case
    all,       // and
    any,       // or
};

struct Term {
    TermKind kind;
    uint8_t field;      // the tests'
    const char* value;  // the tests'
    uint8_t operands;   // all's and any's
};

struct Condition {
    const Term* terms;
    uint8_t count;  // 0: every record matches
};

// The records of a table in an order (null: file order) that match a condition (null: all),
// the deleted ones left out when hideDeleted.
struct View {
    Table* table;
    const Order* order;
    const Condition* condition;
    bool hideDeleted;
};

// Whether the current record matches; badCondition when the terms make no condition.
TableError checkCondition(const Table& table, const Condition& condition, bool& matches);

// Each goes to a record of the view, read into the table's buffers.
struct Moved {
    int32_t records;  // how far: fewer than asked at either end of the view
    TableError error;
};

TableError firstRecord(View& view);  // noRecord when none matches; current is then 0
TableError lastRecord(View& view);
// Moves n records forwards (backwards when negative) among the view's; at an end, stays on its
// last record.
Moved skipRecords(View& view, int32_t n);

}  // namespace pcscreen::table
