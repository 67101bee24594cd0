/*
 * Loads a list's records from its table file and writes them back whole. Loading first settles
 * what an earlier save left under the new file's name, checking the files without keeping their
 * records, and then reads the list's file into the table's memory. A refused file marks the table
 * read-only and saving turns back on that flag, so the load has to come before the first save.
 * Saving closes the new file before it swaps the names.
 */
#include "demo/app/table_store.h"

#include <pcscreen/text.h>

#include "demo/app/demo_platform.h"

namespace pcscreen::demo {

namespace {

// The largest header: the four lists have at most 8 fields.
constexpr uint16_t maxHeader = tableHeaderStart + fieldDescriptorLength * 8 + 1;

struct Reading {
    LoadOutcome outcome;
    uint16_t count;
};

// False with failed clear means that the file ended before size bytes, which the callers take as
// damage; with failed set, the read itself failed.
bool readWhole(int16_t handle, uint8_t* buffer, uint16_t size, bool& failed) {
    const int32_t got = readDataFile(handle, buffer, size);
    failed = got < 0;
    return got == size;
}

// Reads the file's records into the table's memory (or only checks them, with records null).
Reading readTableFile(const TableLayout& layout, const char* name, uint8_t* records,
                      uint16_t capacity) {
    const OpenedFile file = openDataFile(name);
    switch (file.outcome) {
    case FileOutcome::done:
        break;
    case FileOutcome::missing:
        return {LoadOutcome::noFile, 0};
    default:
        return {LoadOutcome::unreadable, 0};
    }
    const uint16_t length = recordLength(layout);
    uint8_t header[maxHeader];
    bool failed = false;
    Reading reading{LoadOutcome::loaded, 0};
    uint32_t count = 0;
    if (!readWhole(file.handle, header, headerLength(layout), failed)) {
        reading.outcome = failed ? LoadOutcome::unreadable : LoadOutcome::notATable;
    } else if (const HeaderCheck check = checkHeader(layout, header, count);
               check != HeaderCheck::fine) {
        reading.outcome =
            check == HeaderCheck::otherTable ? LoadOutcome::otherTable : LoadOutcome::notATable;
    }
    // Takes the records that are only checked and those past the capacity, so the table's memory
    // is not overrun; a record, flag included, must fit in it.
    uint8_t scratch[256];
    for (uint32_t i = 0; i < count && reading.outcome == LoadOutcome::loaded; ++i) {
        uint8_t* record = records != nullptr && reading.count < capacity
                              ? records + static_cast<uint32_t>(reading.count) * length
                              : scratch;
        // A deleted record does not raise the count, so the next one read lands in the same place
        // and the present ones end up side by side.
        if (!readWhole(file.handle, record, length, failed)) {
            reading.outcome = failed ? LoadOutcome::unreadable : LoadOutcome::notATable;
        } else if (record[0] == recordPresent) {
            // With a capacity of 100 already filled, a further deleted record is passed over,
            // while a further present one refuses the file.
            if (reading.count == capacity) {
                reading.outcome = LoadOutcome::tooMany;
            }
            ++reading.count;
        } else if (record[0] != recordDeleted) {
            reading.outcome = LoadOutcome::notATable;
        }
    }
    if (reading.outcome == LoadOutcome::loaded) {
        // The end mark, if any, and nothing after it.
        uint8_t end[2] = {};
        // Asks for two bytes so that anything after the end mark shows: 0 bytes, or 1 byte that is
        // 1Ah, is accepted.
        const int32_t got = readDataFile(file.handle, end, 2);
        if (got < 0) {
            reading.outcome = LoadOutcome::unreadable;
        } else if (got == 2 || (got == 1 && end[0] != fileEnd)) {
            reading.outcome = LoadOutcome::notATable;
        }
    }
    closeDataFile(file.handle);
    return reading;
}

// Writes the table into the new file of handle, and closes it.
bool writeTableFile(const Table& table, int16_t handle) {
    const TableLayout& layout = *table.layout;
    uint8_t header[maxHeader];
    TableDate today{};
    demoToday(today.year, today.month, today.day);
    encodeHeader(layout, table.count, today, header);
    const uint16_t length = recordLength(layout);
    bool written = writeDataFile(handle, header, headerLength(layout));
    for (uint16_t i = 0; i < table.count && written; ++i) {
        written = writeDataFile(handle, recordAt(table, i), length);
    }
    written = written && writeDataFile(handle, &fileEnd, 1);
    // The close stands first so that the handle is released after a failed write too; a failed
    // close also fails the save.
    return closeDataFile(handle) && written;
}

}  // namespace

uint8_t* recordAt(const Table& table, uint16_t index) {
    // Widened before multiplying, as the product can pass 16 bits: record 700 at 100 bytes each
    // starts at byte 70000. The index is not checked against the count.
    return table.records + static_cast<uint32_t>(index) * recordLength(*table.layout);
}

LoadOutcome loadTable(Table& table) {
    const TableLayout& layout = *table.layout;
    table.count = 0;
    table.readOnly = false;
    table.newKept = false;
    const Reading left = readTableFile(layout, layout.newName, nullptr, table.capacity);
    if (left.outcome == LoadOutcome::loaded) {
        // A save stopped after its new file: whole and alone, it holds the newest records; beside
        // a whole old file it is the save that did not finish, and beside a refused one nobody
        // can tell which holds the good records, so both stay for the user.
        const Reading old = readTableFile(layout, layout.fileName, nullptr, 0xFFFF);
        if (old.outcome == LoadOutcome::noFile) {
            replaceDataFile(layout.newName, layout.fileName);
        } else if (old.outcome == LoadOutcome::loaded) {
            removeDataFile(layout.newName);
        } else {
            table.newKept = true;
        }
    } else if (left.outcome != LoadOutcome::noFile && left.outcome != LoadOutcome::unreadable) {
        // What a save cut short left; anything else at that name the next save sets aside.
        removeDataFile(layout.newName);
    }
    // A refusal midway may leave some records in the memory, but the count stays 0, so the table
    // is still empty to its users. With noFile it stays writable, so that a first save can make
    // the file.
    const Reading reading = readTableFile(layout, layout.fileName, table.records, table.capacity);
    if (reading.outcome == LoadOutcome::loaded) {
        table.count = reading.count;
    } else if (reading.outcome != LoadOutcome::noFile) {
        table.readOnly = true;
    }
    return reading.outcome;
}

SaveOutcome saveTable(const Table& table) {
    if (table.readOnly) {
        return SaveOutcome::readOnly;
    }
    const TableLayout& layout = *table.layout;
    const OpenedFile file = createDataFile(layout.newName, layout.fileName);
    if (file.outcome != FileOutcome::done) {
        return file.outcome == FileOutcome::denied ? SaveOutcome::denied : SaveOutcome::failed;
    }
    if (!writeTableFile(table, file.handle)) {
        removeDataFile(layout.newName);
        return SaveOutcome::failed;
    }
    // When the swap fails the new file is not removed: it is whole, and the next load decides
    // between the two.
    return replaceDataFile(layout.newName, layout.fileName) ? SaveOutcome::saved
                                                            : SaveOutcome::notSwapped;
}

void describeRefusal(LoadOutcome outcome, const Table& table, char* text, uint16_t size) {
    const TableLayout& layout = *table.layout;
    const char* problem = " could not be read";
    switch (outcome) {
    case LoadOutcome::notATable:
        problem = " is damaged or not a table file";
        break;
    case LoadOutcome::otherTable:
        problem = " is a table of other fields";
        break;
    case LoadOutcome::tooMany:
        problem = " holds too many records";
        break;
    default:
        break;
    }
    const char* const parts[] = {
        layout.fileName, problem,        ":\nleft as it is, and this list is not saved.", "\n",
        layout.newName,  " is kept too."};
    uint16_t at = 0;
    // The last three parts, from the line break on, are added only for a kept new file; each part
    // starts where the one before ended, in the space that is left.
    for (uint8_t i = 0; i < (table.newKept ? 6 : 3); ++i) {
        at = static_cast<uint16_t>(at +
                                   copyText(text + at, static_cast<uint16_t>(size - at), parts[i]));
    }
}

}  // namespace pcscreen::demo
