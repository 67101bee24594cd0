// The demo's record files: xBase table files of the era (version 3, no memo), so that the
// office's other tools can read them. A 32-byte header (version, date of the last update, the
// number of records, the header's and a record's length in bytes), a 32-byte descriptor per field
// (name, type, length, decimals), a 0Dh, then the records, each a flag byte (' ' present, '*'
// deleted) and its fields' text side by side, and a 1Ah at the end. Numbers are little-endian.
// docs/demo.md describes it for a reader of the files.
#pragma once

#include <stdint.h>

namespace pcscreen::demo {

// C text (left-aligned, blank-padded), N a number (right-aligned, decimals after a point), D a
// date (YYYYMMDD).
struct FieldLayout {
    const char* name;  // up to 10 capitals
    char type;
    uint8_t length;
    uint8_t decimals;
};

struct TableLayout {
    const char* fileName;  // in the data directory, 8.3 for DOS
    const char* newName;   // the save's new file, before it takes the name
    const FieldLayout* fields;
    uint8_t fieldCount;
};

constexpr uint16_t tableHeaderStart = 32;  // the header before the descriptors
constexpr uint16_t fieldDescriptorLength = 32;
constexpr uint8_t tableVersion = 0x03;
constexpr uint8_t headerEnd = 0x0D;
constexpr uint8_t fileEnd = 0x1A;
constexpr uint8_t recordPresent = ' ';
constexpr uint8_t recordDeleted = '*';

struct TableDate {
    uint16_t year;  // 1900 to 2155
    uint8_t month;
    uint8_t day;
};

// The bytes of the header with its descriptors and 0Dh, and of one record with its flag.
uint16_t headerLength(const TableLayout& layout);
uint16_t recordLength(const TableLayout& layout);
// Where a field's text starts in a record (after the flag and the fields before it).
uint16_t fieldOffset(const TableLayout& layout, uint8_t field);

// Writes headerLength(layout) bytes.
void encodeHeader(const TableLayout& layout, uint32_t recordCount, const TableDate& updated,
                  uint8_t* out);

enum class HeaderCheck : uint8_t {
    fine,
    notATable,   // not a version 3 table file, or its header is malformed
    otherTable,  // a table file, of fields other than this list's
};

// Checks a header of headerLength(layout) bytes against the layout; the record count on fine.
HeaderCheck checkHeader(const TableLayout& layout, const uint8_t* header, uint32_t& recordCount);

// A field's value into a record: text cut to the field's length, then padded (C left-aligned,
// N right-aligned; D as given, 8 digits or blank).
void putField(const TableLayout& layout, uint8_t* record, uint8_t field, const char* text);
// A field's value out of a record, without its padding, zero-terminated: at most size - 1 bytes.
void getField(const TableLayout& layout, const uint8_t* record, uint8_t field, char* text,
              uint16_t size);

}  // namespace pcscreen::demo
