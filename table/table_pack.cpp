// Pack: the records not deleted, copied in their order into a new file beside the table, which
// takes the table's name once it is whole and on the disk. The table must be the program's
// alone (every other user slot free), as the other programs would go on with the old file.
#include "table/table_file.h"

namespace pcscreen::table {

namespace {

// Every user slot but this program's, or inUse when another program holds one.
TableError lockOtherUsers(Table& table) {
    const uint8_t own = table.userSlot;
    if (own > 0) {
        const TableError error = lock(table, firstUserSlot, own);
        if (error != TableError::none) {
            return error == TableError::locked ? TableError::inUse : error;
        }
    }
    const uint8_t after = static_cast<uint8_t>(userSlots - own - 1);
    if (after > 0) {
        const TableError error = lock(table, firstUserSlot + own + 1, after);
        if (error != TableError::none) {
            if (own > 0) {
                unlock(table, firstUserSlot, own);
            }
            return error == TableError::locked ? TableError::inUse : error;
        }
    }
    return TableError::none;
}

void unlockOtherUsers(Table& table) {
    const uint8_t own = table.userSlot;
    if (own > 0) {
        unlock(table, firstUserSlot, own);
    }
    if (own + 1 < userSlots) {
        unlock(table, firstUserSlot + own + 1, static_cast<uint8_t>(userSlots - own - 1));
    }
}

// Copies the header into the packed file, then the records not deleted; their count.
TableError copyLive(Table& table, const Table& packed, uint32_t& kept) {
    uint8_t piece[64];
    for (uint16_t done = 0; done < table.headerLength;) {
        const uint16_t left = static_cast<uint16_t>(table.headerLength - done);
        const uint16_t size = left < sizeof piece ? left : static_cast<uint16_t>(sizeof piece);
        TableError error = readAll(table, done, piece, size);
        if (error == TableError::none) {
            error = writeAll(packed, done, piece, size);
        }
        if (error != TableError::none) {
            return error;
        }
        done = static_cast<uint16_t>(done + size);
    }
    kept = 0;
    uint8_t* record = table.buffers.asRead;
    for (uint32_t n = 1; n <= table.recordCount; ++n) {
        TableError error = readAll(table, recordOffset(table, n), record, table.recordLength);
        if (error != TableError::none) {
            return error;
        }
        if (record[0] == recordDeleted) {
            continue;
        }
        ++kept;
        error = writeAll(packed, recordOffset(table, kept), record, table.recordLength);
        if (error != TableError::none) {
            return error;
        }
    }
    const uint8_t end = fileEnd;
    TableError error = writeAll(packed, recordOffset(table, kept + 1), &end, 1);
    if (error == TableError::none) {
        error = writeUpdate(packed, &kept);
    }
    if (error == TableError::none) {
        error = fromFile(platform::syncFile(packed.handle));
    }
    return error;
}

// The packed file, whole, takes the table's name. DOS takes no name that a handle has open:
// there the table is closed first.
TableError putInPlace(Table& table, const char* newName) {
    platform::FileError renamed = platform::renameFile(newName, table.name);
    if (renamed == platform::FileError::denied) {
        platform::closeFile(table.handle);
        table.handle = -1;
        renamed = platform::renameFile(newName, table.name);
    }
    return fromFile(renamed);
}

}  // namespace

TableError packTable(Table& table) {
    if (!table.writable) {
        return TableError::readOnly;
    }
    char newName[tableNameCapacity];
    if (!newFileName(table.name, newName, tableNameCapacity)) {
        return TableError::failed;
    }
    TableError error = lock(table, tableLock, 1);
    if (error != TableError::none) {
        return error;
    }
    error = lockOtherUsers(table);
    if (error != TableError::none) {
        unlock(table, tableLock, 1);
        return error;
    }
    error = readCount(table);
    // What an earlier pack cut short left is this program's to drop, as it has the table alone.
    const platform::FileError removed = platform::removeFile(newName);
    if (error == TableError::none && removed != platform::FileError::none &&
        removed != platform::FileError::missing) {
        error = fromFile(removed);
    }
    Table packed;
    if (error == TableError::none) {
        const platform::FileOpened made = platform::createFile(newName, table.name);
        error = fromFile(made.error);
        packed.handle = made.handle;
    }
    uint32_t kept = 0;
    bool renaming = false;
    if (error == TableError::none) {
        error = copyLive(table, packed, kept);
        const platform::FileError closed = platform::closeFile(packed.handle);
        if (error == TableError::none) {
            error = fromFile(closed);
        }
        if (error == TableError::none) {
            renaming = true;
            error = putInPlace(table, newName);
        }
        if (error != TableError::none) {
            platform::removeFile(newName);
        }
    }
    table.current = 0;
    if (!renaming) {
        unlockOtherUsers(table);
        unlock(table, tableLock, 1);
        return error;
    }
    // Whether the rename was done or not, the table is opened again by its name, so that it is
    // never left on a file that no longer has it.
    if (table.handle >= 0) {
        platform::closeFile(table.handle);
    }
    char name[tableNameCapacity];
    copyBytes(name, table.name, tableNameCapacity);
    const ChangeWatch* watch = table.watch;
    const TableBuffers buffers = table.buffers;
    const TableError reopened = openTable(table, name, TableAccess::readWrite, buffers);
    table.watch = watch;
    if (error == TableError::none) {
        error = reopened;
    }
    if (error == TableError::none && watch != nullptr) {
        error = watch->packed(watch->context);
    }
    return error;
}

}  // namespace pcscreen::table
