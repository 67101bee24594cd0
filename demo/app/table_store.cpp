#include "demo/app/table_store.h"

#include "demo/app/demo_platform.h"

namespace pcscreen::demo {

namespace {

// The largest header: the four lists have at most 8 fields.
constexpr uint16_t maxHeader = tableHeaderStart + fieldDescriptorLength * 8 + 1;

struct Reading {
    LoadOutcome outcome;
    uint16_t count;
};

bool readWhole(int16_t handle, uint8_t* buffer, uint16_t size, bool& failed) {
    const int32_t got = readDataFile(handle, buffer, size);
    failed = got < 0;
    return got == size;
}

// Reads the file's records into the table's memory (or only checks them, with records null).
Reading readTableFile(const TableSpec& spec, const char* name, uint8_t* records,
                      uint16_t capacity) {
    const OpenedFile file = openDataFile(name);
    if (file.outcome != FileOutcome::done) {
        return {
            file.outcome == FileOutcome::missing ? LoadOutcome::noFile : LoadOutcome::unreadable,
            0};
    }
    const uint16_t length = recordLength(spec);
    uint8_t header[maxHeader];
    bool failed = false;
    Reading reading{LoadOutcome::loaded, 0};
    uint32_t count = 0;
    if (!readWhole(file.handle, header, headerLength(spec), failed)) {
        reading.outcome = failed ? LoadOutcome::unreadable : LoadOutcome::notATable;
    } else if (const HeaderCheck check = checkHeader(spec, header, count);
               check != HeaderCheck::fine) {
        reading.outcome =
            check == HeaderCheck::otherTable ? LoadOutcome::otherTable : LoadOutcome::notATable;
    }
    uint8_t scratch[256];
    for (uint32_t i = 0; i < count && reading.outcome == LoadOutcome::loaded; ++i) {
        uint8_t* record = records != nullptr && reading.count < capacity
                              ? records + static_cast<uint32_t>(reading.count) * length
                              : scratch;
        if (!readWhole(file.handle, record, length, failed)) {
            reading.outcome = failed ? LoadOutcome::unreadable : LoadOutcome::notATable;
        } else if (record[0] == recordPresent) {
            if (reading.count == capacity) {
                reading.outcome = LoadOutcome::tooMany;
            }
            ++reading.count;
        } else if (record[0] != recordDeleted) {
            reading.outcome = LoadOutcome::notATable;
        }
    }
    if (reading.outcome == LoadOutcome::loaded) {
        uint8_t end = 0;
        const int32_t got = readDataFile(file.handle, &end, 1);
        if (got < 0) {
            reading.outcome = LoadOutcome::unreadable;
        } else if (got == 1 && end != fileEnd) {
            reading.outcome = LoadOutcome::notATable;
        }
    }
    closeDataFile(file.handle);
    return reading;
}

bool writeTableFile(const Table& table) {
    const TableSpec& spec = *table.spec;
    const OpenedFile file = createDataFile(spec.newName);
    if (file.outcome != FileOutcome::done) {
        return false;
    }
    uint8_t header[maxHeader];
    TableDate today{};
    demoToday(today.year, today.month, today.day);
    encodeHeader(spec, table.count, today, header);
    const uint16_t length = recordLength(spec);
    bool written = writeDataFile(file.handle, header, headerLength(spec));
    for (uint16_t i = 0; i < table.count && written; ++i) {
        written = writeDataFile(file.handle, recordAt(table, i), length);
    }
    written = written && writeDataFile(file.handle, &fileEnd, 1);
    return closeDataFile(file.handle) && written;
}

uint16_t append(char* text, uint16_t at, uint16_t size, const char* part) {
    while (*part != 0 && at + 1 < size) {
        text[at++] = *part++;
    }
    text[at] = 0;
    return at;
}

}  // namespace

uint8_t* recordAt(const Table& table, uint16_t index) {
    return table.records + static_cast<uint32_t>(index) * recordLength(*table.spec);
}

LoadOutcome loadTable(Table& table) {
    const TableSpec& spec = *table.spec;
    table.count = 0;
    table.readOnly = false;
    const Reading left = readTableFile(spec, spec.newName, nullptr, table.capacity);
    if (left.outcome != LoadOutcome::noFile) {
        // A save stopped after its new file: whole and alone, it holds the newest records;
        // otherwise the old file stands and the new one is what was cut short.
        const Reading old = readTableFile(spec, spec.fileName, nullptr, 0xFFFF);
        if (left.outcome == LoadOutcome::loaded && old.outcome == LoadOutcome::noFile) {
            renameDataFile(spec.newName, spec.fileName);
        } else {
            removeDataFile(spec.newName);
        }
    }
    const Reading reading = readTableFile(spec, spec.fileName, table.records, table.capacity);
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
    if (!writeTableFile(table)) {
        removeDataFile(table.spec->newName);
        return SaveOutcome::failed;
    }
    if (removeDataFile(table.spec->fileName) == FileOutcome::failed) {
        removeDataFile(table.spec->newName);
        return SaveOutcome::failed;
    }
    return renameDataFile(table.spec->newName, table.spec->fileName) ? SaveOutcome::saved
                                                                     : SaveOutcome::notSwapped;
}

void describeRefusal(LoadOutcome outcome, const TableSpec& spec, char* text, uint16_t size) {
    const char* problem = " could not be read";
    switch (outcome) {
    case LoadOutcome::notATable:
        problem = " is damaged or not a table file";
        break;
    case LoadOutcome::otherTable:
        problem = " is a table of other fields";
        break;
    case LoadOutcome::tooMany:
        problem = " holds more records than the list can";
        break;
    default:
        break;
    }
    uint16_t at = append(text, 0, size, spec.fileName);
    at = append(text, at, size, problem);
    append(text, at, size, ":\nleft as it is, and this list is not saved.");
}

}  // namespace pcscreen::demo
