// What the table's calls share: the layout of the file's header, the lock offsets of several
// users (docs/tables.md lists them) and the few file steps each call is made of.
#pragma once

#include <stdint.h>

#include "pcscreen/table.h"
#include "platform/files.h"

namespace pcscreen::table {

constexpr uint8_t dbase3 = 0x03;
constexpr uint16_t headerStart = 32;  // the header before the field descriptors
constexpr uint16_t descriptorLength = 32;
constexpr uint8_t headerEnd = 0x0D;
constexpr uint8_t fileEnd = 0x1A;
constexpr uint8_t recordPresent = ' ';
constexpr uint8_t recordDeleted = '*';
constexpr uint32_t countOffset = 4;  // the record count, 4 bytes
constexpr uint16_t codePageOffset = 29;
constexpr uint8_t maxFields = 128;
constexpr uint16_t maxRecordLength = 4000;

// The locks lie far beyond the end of any table, where DOS's locks, which keep others from
// reading the bytes they cover, hide nothing of the file.
constexpr uint32_t lockBase = 2000000000u;
constexpr uint32_t tableLock = lockBase;  // appends and packs
constexpr uint32_t firstUserSlot = lockBase + 1;
constexpr uint8_t userSlots = 255;  // each open of the table holds one
constexpr uint32_t firstRecordLock = lockBase + 256;

inline uint32_t recordLock(uint32_t record) {
    return firstRecordLock + record;
}

inline uint32_t recordOffset(const Table& table, uint32_t record) {
    return table.headerLength + (record - 1) * static_cast<uint32_t>(table.recordLength);
}

TableError fromFile(platform::FileError error);

// The table's lock steps; each is done at once when the program runs for one user.
TableError lock(Table& table, uint32_t offset, uint32_t length);
void unlock(Table& table, uint32_t offset, uint32_t length);

// Reads all of size bytes at offset (damaged when the file ends first).
TableError readAll(const Table& table, uint32_t offset, void* buffer, uint16_t size);
TableError writeAll(const Table& table, uint32_t offset, const void* data, uint16_t size);
// The header's date of the last update (today), and the record count when count is given.
TableError writeUpdate(const Table& table, const uint32_t* count);
// The record count as the file's header has it now.
TableError readCount(Table& table);

// A field's type, length and decimals as dBASE III makes them.
bool soundField(const Field& field);

// Reads and checks the header and descriptors of the open file into the table.
TableError readHeader(Table& table);

// The name a pack writes beside the table: its extension .NEW.
bool newFileName(const char* name, char* out, uint16_t size);

// Small text steps, as the table has no standard library.
uint16_t textLength(const char* text);
bool sameIgnoringCase(const char* a, const char* b);
void copyBytes(void* to, const void* from, uint16_t size);
bool sameBytes(const void* a, const void* b, uint16_t size);

// The watch's calls, none when there is no watch.
TableError watchBegin(const Table& table);
TableError watchEnd(const Table& table);

}  // namespace pcscreen::table
