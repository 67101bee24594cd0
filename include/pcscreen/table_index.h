// An index of a table: one order of its records by a key made of fields, kept as a B-tree of
// 512-byte pages in the dBASE III index file layout (.NDX), read and written a page at a time.
// The order is the table's to move in: first, last, next, previous and seek, each reading only the
// pages on one path from the root. The table keeps it current: around each write of a record it
// calls beginChange, then add (a new record) or replace (a record written again, its key before
// and after), then endChange; a change cut short leaves a mark in the index's header, and the
// index is rebuilt (reindex) at its next open. Deleting and recalling a record change no key: a
// deleted record keeps its place in every order, as the era's tools keep it.
//
// Another program may change the index between two moves: each descent from the root (first,
// last, seek, goTo) and each change reads the header's root again. Changes by two programs at once
// are kept apart by the index file's lock (openIndexFile, watchIndexes).
//
// Freestanding, without the heap: an order holds two page buffers and a path of page numbers,
// whatever the size of its table. Its pages are reached through IndexPages (the index file, or
// memory in a test); its table's records through IndexRecords, when it is rebuilt.
#pragma once

#include <stdint.h>

#include "pcscreen/table.h"

namespace pcscreen::table {

constexpr uint16_t indexPageSize = 512;
constexpr uint16_t indexMaxKeyLength = 100;
constexpr uint16_t indexMaxExpressionLength = 220;
constexpr uint8_t indexMaxKeyParts = 8;
// Pages on a path from the root to a leaf: a tree of even a billion keys is a few levels deep.
constexpr uint8_t indexMaxDepth = 24;

enum class IndexError : uint8_t {
    none,
    needsRebuild,   // opened, but its pages are not to be trusted: reindex before use
    damaged,        // a header or page that no index holds
    badExpression,  // a key expression this library does not read
    unknownField,   // the expression names a field the table lacks
    mixedKey,       // text joined with a number or a date, or more than one number or date
    keyTooLong,     // the key is longer than an index page takes
    readFailed,     // a page could not be read
    writeFailed,    // a page could not be written or synced: reindex before use
    notInIndex,     // a record's key was not where the index should hold it: reindex
    tooDeep,        // the tree outgrew its path: reindex
    tooLarge,       // the file would pass the pages a 32-bit offset reaches
    unopened,       // the index file could not be opened or made
};

// A one-line message for an error, for the user.
const char* indexErrorText(IndexError error);

enum class KeyType : uint8_t {
    character,  // the fields' text, side by side, upper-cased where the expression says
    number,     // a numeric field's value as a double
    date,       // a date field's day as a double (the Julian day number; 0 when blank)
};

// A field of the table, as the key expression names it: its type letter (C, N, F, D, L), where
// its text lies in the record's bytes (offset 0 is the record's deletion flag), its length and
// its decimals.
struct KeyField {
    char type;
    uint16_t offset;
    uint8_t length;
    uint8_t decimals;
};

// Fills field for the name (in capitals, zero-terminated); false when the table has no field of
// that name.
using FindKeyField = bool (*)(void* context, const char* name, KeyField* field);

// The bytes of an index file: reads and writes at a byte offset, all of size bytes or false.
struct IndexPages {
    void* context = nullptr;
    bool (*read)(void* context, uint32_t offset, uint8_t* bytes, uint16_t size) = nullptr;
    bool (*write)(void* context, uint32_t offset, const uint8_t* bytes, uint16_t size) = nullptr;
    // Returns once what was written has reached the disk.
    bool (*sync)(void* context) = nullptr;
};

// The table's records for a rebuild: how many, and each one's bytes (null when it cannot be read).
struct IndexRecords {
    void* context = nullptr;
    uint32_t count = 0;
    const uint8_t* (*record)(void* context, uint32_t number) = nullptr;
};

// Told after each record a rebuild has placed: how many of how many.
using IndexProgress = void (*)(void* context, uint32_t done, uint32_t total);

enum class SeekResult : uint8_t {
    found,    // on the first record whose key begins with what was sought
    nearest,  // none begins with it: on the first record whose key is greater
    end,      // no key is greater: past the last record
};

// The parts of a compiled key expression: each a field's bytes, upper-cased or not.
struct KeyPart {
    uint16_t offset;
    uint8_t length;
    bool upper;
};

class IndexOrder {
public:
    // Makes an empty index of expression (for example "UPPER(NAME)", "TOWN+UPPER(NAME)", "RENT",
    // "DTOS(AVAILABLE)") in pages, with its fields found through findField.
    IndexError create(const IndexPages& pages, const char* expression, FindKeyField findField,
                      void* fieldContext);
    // Reads the header of the index in pages and compiles its expression (or expression, when it
    // is given: the order the table is to have). needsRebuild when a change was cut short, the
    // header is damaged, or the key is no longer the one asked for or the fields' lengths.
    IndexError open(const IndexPages& pages, const char* expression, FindKeyField findField,
                    void* fieldContext);
    // Builds the index again from every record of the table, over its old pages.
    IndexError reindex(const IndexRecords& records, IndexProgress progress, void* context);

    // Marks the index as changing (synced before the table is written), and clears the mark once
    // the change has reached the disk. add and replace outside a change begin one, which stays
    // marked until endChange.
    IndexError beginChange();
    IndexError endChange();
    IndexError add(const uint8_t* record, uint32_t number);
    // A record written again: before is its key as it was (makeKey of the record as read), after
    // its bytes as they are written now.
    IndexError replace(const uint8_t* before, const uint8_t* after, uint32_t number);

    // Moves; false when there is no record to go to (next from the last goes past the end;
    // previous from the first stays on it; previous from past the end goes to the last).
    bool first();
    bool last();
    bool next();
    bool previous();
    // Seeks a key in index form (character keys: its first length bytes; numbers and dates: the
    // eight bytes of the double).
    SeekResult seek(const uint8_t* key, uint16_t length);
    // Seeks a key written as text: the start of a character key (upper-cased when the whole key
    // is), a number ("-12.5"), or a date as YYYYMMDD.
    SeekResult seekText(const char* text);
    // Puts the order on the record whose bytes these are; false when it is not in the index.
    bool goTo(const uint8_t* record, uint32_t number);

    // The record under the order, 0 past the end or before any move.
    uint32_t recordNumber() const;
    bool atEnd() const { return state_ == State::end; }
    // The key under the order, keyLength() bytes.
    const uint8_t* key() const;
    // The last error of a move or a seek that found none for it.
    IndexError lastError() const { return error_; }

    KeyType keyType() const { return type_; }
    // The table's count of records when the index was last changed (0 from other tools).
    uint32_t tableRecords() const;
    // The pages the index holds, its header among them.
    uint32_t pageCount() const { return nextFree_; }
    uint16_t keyLength() const { return keyLength_; }
    // The key of a record, in index form, into key (keyLength() bytes).
    void makeKey(const uint8_t* record, uint8_t* key) const;

private:
    enum class State : uint8_t { none, onEntry, end };
    struct Step {
        uint32_t page;
        uint16_t slot;
    };

    IndexError compile(const char* expression, FindKeyField findField, void* fieldContext);
    IndexError refresh();
    IndexError markChange();
    IndexError readPage(uint32_t page, uint8_t* bytes);
    IndexError writePage(uint32_t page, const uint8_t* bytes);
    IndexError descend(const uint8_t* key, uint16_t length, uint32_t number);
    bool descendEdge(uint32_t page, bool leftmost);
    bool moveAlong(bool forwards);
    bool stepChecked(bool forwards);
    bool stepForward();
    bool stepBack();
    bool settle();
    IndexError insert(uint32_t number);
    IndexError split(uint8_t level, uint32_t& child, uint32_t& number);
    IndexError remove(uint32_t number);
    IndexError collapseRoot();
    int8_t compareKeys(const uint8_t* a, const uint8_t* b, uint16_t length) const;
    int8_t compareEntry(const uint8_t* entry, const uint8_t* key, uint16_t length,
                        uint32_t number) const;
    uint8_t* slot(uint8_t* page, uint16_t index) const;
    IndexError fail(IndexError error);

    IndexPages pages_;
    uint32_t root_ = 0;
    uint32_t nextFree_ = 0;
    uint16_t keyLength_ = 0;
    uint16_t keysPerPage_ = 0;
    uint16_t entrySize_ = 0;
    KeyType type_ = KeyType::character;
    KeyPart parts_[indexMaxKeyParts] = {};
    uint8_t partCount_ = 0;
    uint8_t numberDecimals_ = 0;
    bool allUpper_ = false;
    bool broken_ = false;
    bool changing_ = false;
    State state_ = State::none;
    IndexError error_ = IndexError::none;
    uint8_t depth_ = 0;
    Step path_[indexMaxDepth] = {};
    uint8_t head_[24] = {};  // the header page's fixed fields, as the file holds them
    char expression_[indexMaxExpressionLength + 1] = {};
    uint8_t key_[indexMaxKeyLength] = {};
    uint8_t page_[indexPageSize] = {};   // the page under the order, and the page being changed
    uint8_t spare_[indexPageSize] = {};  // the other half of a page being split
};

// An index file, open for reading and writing, and its order.
struct IndexFile {
    int32_t handle = -1;
    IndexOrder order;
    Table* table = nullptr;                  // the table it orders, when opened by openIndex
    uint8_t before[indexMaxKeyLength] = {};  // a record's key before it is written again
};

// Opens the index file `name` (found whatever its case) of the table whose file is open as
// tableHandle, for the order of expression; makes it when it is missing, and builds it from the
// table's records when it is older than the table, or its header asks for it (a change cut short,
// a damaged header, another key).
IndexError openIndexFile(IndexFile& index, const char* name, const char* expression,
                         FindKeyField findField, void* fieldContext, int32_t tableHandle,
                         const IndexRecords& records, IndexProgress progress, void* context);
// Builds the index again from the table's records, and gives the file back the pages it no longer
// uses.
IndexError reindexFile(IndexFile& index, const IndexRecords& records, IndexProgress progress,
                       void* context);
IndexError closeIndexFile(IndexFile& index);

// Opens an index of an open table, its key made of the table's fields, as openIndexFile does. A
// rebuild reads the table's records, and leaves the table at no record.
IndexError openIndex(IndexFile& index, Table& table, const char* name, const char* expression,
                     IndexProgress progress, void* context);
// Builds the index of an open table again (a reindex), under the index's lock.
IndexError reindex(IndexFile& index, IndexProgress progress, void* context);

// The table's records in the index's order, for a View. Each step is taken under the index's lock
// and starts from the record it is given, found again in the index, so that a change by another
// program between two steps is followed (locked when another program holds the lock too long).
Order indexOrder(IndexFile& index);
// Seeks as IndexOrder::seekText does, under the index's lock; the table is left as it was (go to
// index.order.recordNumber() to read the record found). end also when the lock stays held.
SeekResult seekIndex(IndexFile& index, const char* text);

// The indexes that a table keeps current: set as the table's watch by watchIndexes, they are
// changed with every record the table appends or writes again, under each index's lock, and built
// again after a pack. An index that a change fails in answers failed; it is rebuilt at its next
// open, or at once by reindex.
struct TableIndexes {
    IndexFile* indexes = nullptr;
    uint8_t count = 0;
    bool changing = false;
    ChangeWatch watch = {};
};
void watchIndexes(TableIndexes& kept, Table& table, IndexFile* indexes, uint8_t count);
// Deletes or recalls the table's current record as deleteRecord and recallRecord do, with its
// indexes told: no key changes, but an index written after its table is not taken for one that
// another program left behind, and is not built again at its next open.
TableError deleteRecord(Table& table, TableIndexes& kept);
TableError recallRecord(Table& table, TableIndexes& kept);

}  // namespace pcscreen::table
