// A list's records in memory, and their file: loaded at start, saved whole after each change.
// A save writes the new file beside the old one (layout.newName), then gives it the old one's
// name, so that a save cut short leaves the old records or the new ones whole; a load first
// takes a new file left whole beside a missing one, keeps one left whole beside a refused one,
// and drops one that is not whole.
#pragma once

#include <stdint.h>

#include "demo/app/table_format.h"

namespace pcscreen::demo {

struct Table {
    const TableLayout* layout = nullptr;
    uint8_t* records = nullptr;  // capacity records of recordLength bytes, present ones only
    uint16_t capacity = 0;
    uint16_t count = 0;
    // Set when the list's file was refused: the records are not the file's, and saving would
    // put the file's in doubt, so the list is not saved.
    bool readOnly = false;
    // Set when a whole new file (layout.newName) stood beside a refused one: it may hold the only
    // good copy of the records, so it is left as it is beside it.
    bool newKept = false;
};

enum class LoadOutcome : uint8_t {
    loaded,
    noFile,      // the list starts empty: the caller gives it its first records
    notATable,   // the file is not a table file, or is cut short or damaged
    otherTable,  // a table file of other fields
    tooMany,     // more records than the list holds
    unreadable,  // the file would not open or read, or is not a file (a FIFO, a device, a folder)
};

// Fills the table from its file; on anything but loaded and noFile the table is empty and
// read-only, and the file is left as it is.
LoadOutcome loadTable(Table& table);

enum class SaveOutcome : uint8_t {
    saved,
    readOnly,    // the list's file was refused at start
    denied,      // the user may not write the list's file: it stands as it was
    failed,      // the new file could not be made or written whole: the old one stands
    notSwapped,  // the new file is whole but could not take the old one's name
};

SaveOutcome saveTable(const Table& table);

// Lines naming the table's file, for an outcome other than loaded and noFile: what is wrong with
// it, and the whole new file kept beside it where there is one (newKept).
void describeRefusal(LoadOutcome outcome, const Table& table, char* text, uint16_t size);

uint8_t* recordAt(const Table& table, uint16_t index);

}  // namespace pcscreen::demo
