// Records read and written where they lie. A change locks what it writes: a record's lock for a
// replace, delete or recall, the table's lock for an append, which reads the count again under
// it, so that two programs never write the same bytes at once nor lose each other's records.
// Each change reaches the disk (synced) before the call says it is done.
#include "table/table_file.h"

namespace pcscreen::table {

namespace {

// Compares the file's copy of a record with `expected`, a piece at a time.
TableError sameOnDisk(const Table& table, uint32_t record, const uint8_t* expected, bool& same) {
    // A 150-byte record is read in pieces of 64, 64 and 22 bytes, and the loop stops at the first
    // piece that differs. After a read error `same` may still be true, so callers look at the
    // error first.
    uint8_t piece[64];
    const uint32_t offset = recordOffset(table, record);
    same = true;
    for (uint16_t done = 0; done < table.recordLength && same;) {
        const uint16_t left = static_cast<uint16_t>(table.recordLength - done);
        const uint16_t size = left < sizeof piece ? left : static_cast<uint16_t>(sizeof piece);
        const TableError error = readAll(table, offset + done, piece, size);
        if (error != TableError::none) {
            return error;
        }
        same = sameBytes(piece, expected + done, size);
        done = static_cast<uint16_t>(done + size);
    }
    return TableError::none;
}

TableError finish(const Table& table, TableError error) {
    if (error == TableError::none) {
        error = fromFile(platform::syncFile(table.handle));
    }
    return error;
}

// Records count from 1, so 0 in table.current means that no record is loaded; without this check
// recordOffset would subtract 1 from 0 and wrap.
TableError canChange(const Table& table) {
    if (!table.writable) {
        return TableError::readOnly;
    }
    return table.current == 0 ? TableError::noRecord : TableError::none;
}

// Writes the flag of the current record under its lock.
TableError writeFlag(Table& table, uint8_t flag) {
    TableError error = canChange(table);
    if (error != TableError::none) {
        return error;
    }
    error = lock(table, recordLock(table.current), 1);
    if (error != TableError::none) {
        return error;
    }
    // Only the record's first byte is written, without saveRecord's comparison, so changes others
    // made to its fields stay.
    error = writeAll(table, recordOffset(table, table.current), &flag, 1);
    if (error == TableError::none) {
        error = writeUpdate(table, nullptr);
    }
    error = finish(table, error);
    unlock(table, recordLock(table.current), 1);
    // Both copies take the flag: asRead has to match the disk or the next saveRecord would answer
    // changed, and record has to match or that save would put the old flag back.
    if (error == TableError::none) {
        table.buffers.record[0] = flag;
        table.buffers.asRead[0] = flag;
    }
    return error;
}

}  // namespace

TableError goTo(Table& table, uint32_t record) {
    if (record == 0) {
        return TableError::noRecord;
    }
    if (record > table.recordCount) {
        // Another program may have appended since the count was read.
        const TableError error = readCount(table);
        if (error != TableError::none) {
            return error;
        }
        if (record > table.recordCount) {
            return TableError::noRecord;
        }
    }
    const TableError error =
        readAll(table, recordOffset(table, record), table.buffers.asRead, table.recordLength);
    // The failed read may have overwritten part of asRead, so no record stays current and
    // canChange refuses changes until another is loaded or appended.
    if (error != TableError::none) {
        table.current = 0;
        return error;
    }
    copyBytes(table.buffers.record, table.buffers.asRead, table.recordLength);
    table.current = record;
    return TableError::none;
}

TableError appendRecord(Table& table) {
    if (!table.writable) {
        return TableError::readOnly;
    }
    TableError error = lock(table, tableLock, 1);
    if (error != TableError::none) {
        return error;
    }
    error = readCount(table);
    const uint32_t count = table.recordCount + 1;
    const uint32_t room = UINT32_MAX - firstRecordLock;
    // Two limits: the record's lock, firstRecordLock + count, must fit in 32 bits, and so must the
    // end mark's offset, headerLength + count * recordLength. With a 65-byte header and 11-byte
    // records the second allows 390451566 records.
    if (error == TableError::none &&
        (count > room || count > (UINT32_MAX - table.headerLength - 1) / table.recordLength)) {
        error = TableError::full;
    }
    if (error == TableError::none) {
        error = watchBegin(table);
    }
    uint8_t* record = table.buffers.record;
    // A record marked deleted is appended as deleted; any other first byte becomes the blank that
    // marks a present one.
    if (record[0] != recordDeleted) {
        record[0] = recordPresent;
    }
    if (error == TableError::none) {
        error = writeAll(table, recordOffset(table, count), record, table.recordLength);
    }
    // The offset of record count + 1 is the byte just after the new record: with a 65-byte header
    // and 11-byte records, record 3 starts at 87 and the mark goes to 98.
    if (error == TableError::none) {
        const uint8_t end = fileEnd;
        error = writeAll(table, recordOffset(table, count + 1), &end, 1);
    }
    // The count comes last: until it is written, the table is as it was.
    if (error == TableError::none) {
        error = writeUpdate(table, &count);
    }
    error = finish(table, error);
    // The watch is told after the sync and with the lock still held. watchEnd is reached only when
    // every step before it succeeded.
    if (error == TableError::none && table.watch != nullptr) {
        error = table.watch->added(table.watch->context, record, count);
    }
    if (error == TableError::none) {
        error = watchEnd(table);
    }
    unlock(table, tableLock, 1);
    if (error == TableError::none) {
        table.recordCount = count;
        table.current = count;
        copyBytes(table.buffers.asRead, record, table.recordLength);
    }
    return error;
}

TableError saveRecord(Table& table) {
    TableError error = canChange(table);
    if (error != TableError::none) {
        return error;
    }
    const uint32_t record = table.current;
    error = lock(table, recordLock(record), 1);
    if (error != TableError::none) {
        return error;
    }
    bool same = false;
    error = sameOnDisk(table, record, table.buffers.asRead, same);
    // asRead takes the disk's version while record keeps the caller's edits. Calling saveRecord
    // again then compares with the newer version and can write over it; takeTheirs drops the edits
    // instead.
    if (error == TableError::none && !same) {
        error =
            readAll(table, recordOffset(table, record), table.buffers.asRead, table.recordLength);
        unlock(table, recordLock(record), 1);
        return error == TableError::none ? TableError::changed : error;
    }
    if (error == TableError::none) {
        error = watchBegin(table);
    }
    if (error == TableError::none) {
        error =
            writeAll(table, recordOffset(table, record), table.buffers.record, table.recordLength);
    }
    if (error == TableError::none) {
        error = writeUpdate(table, nullptr);
    }
    error = finish(table, error);
    // The watch gets the old contents from asRead and the new from record, so asRead is brought up
    // to date only after this call.
    if (error == TableError::none && table.watch != nullptr) {
        error = table.watch->replaced(table.watch->context, table.buffers.asRead,
                                      table.buffers.record, record);
    }
    if (error == TableError::none) {
        error = watchEnd(table);
    }
    unlock(table, recordLock(record), 1);
    if (error == TableError::none) {
        copyBytes(table.buffers.asRead, table.buffers.record, table.recordLength);
    }
    return error;
}

void takeTheirs(Table& table) {
    copyBytes(table.buffers.record, table.buffers.asRead, table.recordLength);
}

// Only the flag byte changes; the fields stay in the file, which is what lets recallRecord undo
// it.
TableError deleteRecord(Table& table) {
    return writeFlag(table, recordDeleted);
}

TableError recallRecord(Table& table) {
    return writeFlag(table, recordPresent);
}

}  // namespace pcscreen::table
