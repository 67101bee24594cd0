// Indexes on a table: their keys made of its fields, their rebuilds read from its records, the
// index order as a View takes it, and the watch that keeps them current as the table is written.
#include "include/pcscreen/table.h"
#include "include/pcscreen/table_index.h"
#include "table/index_lock.h"
#include "table/table_file.h"

namespace pcscreen::table {

namespace {

// The name lookup that openIndex hands to openIndexFile, with the table as its context. A negative
// number from fieldNumber means the table has no such field, and *field is then left as it was.
bool findTableField(void* context, const char* name, KeyField* field) {
    const Table& table = *static_cast<const Table*>(context);
    int16_t number = fieldNumber(table, name);
    if (number < 0) {
        return false;
    }
    const Field& found = table.buffers.fields[number];
    *field = {found.type, found.offset, found.length, found.decimals};
    return true;
}

// The count is copied here, once, so the table's count must be current before the call. Each
// record is read by moving the table itself, so a returned pointer holds only until the table
// moves again, and a caller has to reset the table's place afterwards.
IndexRecords tableRecords(Table& table) {
    IndexRecords records;
    records.context = &table;
    records.count = table.recordCount;
    records.record = [](void* context, uint32_t number) -> const uint8_t* {
        Table& t = *static_cast<Table*>(context);
        return goTo(t, number) == TableError::none ? t.buffers.record : nullptr;
    };
    return records;
}

// Every index error becomes the one failed; which error it was stays with the index.
TableError asTableError(IndexError error) {
    return error == IndexError::none ? TableError::none : TableError::failed;
}

// A move that found no entry is either a plain end or a fault, and lastError tells them apart:
// record 0 with none is the end, record 0 with failed a fault. This works because first(), last()
// and goTo() clear the error before they move.
OrderStep stepOf(IndexFile& index, bool on) {
    if (on) {
        return {index.order.recordNumber(), TableError::none};
    }
    return {0, asTableError(index.order.lastError())};
}

// Puts the order on record, as the file holds it.
TableError onRecord(IndexFile& index, uint32_t record) {
    Table& table = *index.table;
    TableError error = table.current == record ? TableError::none : goTo(table, record);
    // The search is by key and record number together, so records with equal keys are told apart,
    // and a record with no entry of its own gives failed.
    if (error == TableError::none && !index.order.goTo(table.buffers.asRead, record)) {
        error = TableError::failed;
    }
    return error;
}

enum class Move : uint8_t { first, last, next, previous };

// Next and previous start from the record given, not from where the order last stood: the tree may
// have changed, or the order been moved by a seek, since the last step. First and last ignore the
// record.
OrderStep moveIn(IndexFile& index, Move move, uint32_t record) {
    if (move == Move::first) {
        return stepOf(index, index.order.first());
    }
    if (move == Move::last) {
        return stepOf(index, index.order.last());
    }
    TableError error = onRecord(index, record);
    if (error != TableError::none) {
        return {0, error};
    }
    if (move == Move::next) {
        return stepOf(index, index.order.next());
    }
    // From the first record, none is before it.
    return index.order.previous() ? stepOf(index, true) : OrderStep{0, TableError::none};
}

// A step under the index's lock, so that it never reads the pages of another program's change
// half written.
OrderStep lockedStep(void* context, Move move, uint32_t record) {
    IndexFile& index = *static_cast<IndexFile*>(context);
    if (lockIndex(index) != IndexError::none) {
        return {0, TableError::locked};
    }
    OrderStep step = moveIn(index, move, record);
    unlockIndex(index);
    return step;
}

TableIndexes& keptOf(void* context) {
    return *static_cast<TableIndexes*>(context);
}

// Ends the change in the first `count` indexes and gives back their locks; failed when one could
// not be ended (it is then marked for a rebuild).
TableError endIndexes(TableIndexes& kept, uint8_t count) {
    TableError result = TableError::none;
    for (uint8_t i = 0; i < count; ++i) {
        // A failure does not stop the loop, since the indexes after it would otherwise keep their
        // locks.
        if (kept.indexes[i].order.endChange() != IndexError::none) {
            result = TableError::failed;
        }
        unlockIndex(kept.indexes[i]);
    }
    return result;
}

TableError endAll(TableIndexes& kept) {
    // Makes a second end harmless: after a failed add has ended the change, the table's own end
    // finds nothing to do and no lock is given back twice.
    if (!kept.changing) {
        return TableError::none;
    }
    kept.changing = false;
    return endIndexes(kept, kept.count);
}

// All or nothing: each index is locked and its change begun before the table is written, or none
// is left so.
TableError beginAll(void* context) {
    TableIndexes& kept = keptOf(context);
    // A change the table gave up on (its write failed) without ending it.
    endAll(kept);
    for (uint8_t i = 0; i < kept.count; ++i) {
        IndexFile& index = kept.indexes[i];
        IndexError error = lockIndex(index);
        if (error == IndexError::none) {
            error = index.order.beginChange();
            if (error != IndexError::none) {
                // This index is not among those endIndexes ends below, so its lock is given back
                // here. With three indexes and a failure at i = 2, endIndexes ends 0 and 1 only.
                unlockIndex(index);
            }
        }
        if (error != IndexError::none) {
            // The table is not written: the indexes before this one end their change unchanged.
            endIndexes(kept, i);
            return error == IndexError::unopened ? TableError::locked : TableError::failed;
        }
    }
    // Set only once every index has begun, so endAll never ends an index that did not.
    kept.changing = true;
    return TableError::none;
}

// A table that hears of a failure ends nothing itself: the change ends here.
TableError afterChange(TableIndexes& kept, TableError result) {
    if (result != TableError::none) {
        endAll(kept);
    }
    return result;
}

TableError addedAll(void* context, const uint8_t* record, uint32_t number) {
    TableIndexes& kept = keptOf(context);
    TableError result = TableError::none;
    // An index that fails does not keep the others from getting the new key.
    for (uint8_t i = 0; i < kept.count; ++i) {
        if (kept.indexes[i].order.add(record, number) != IndexError::none) {
            result = TableError::failed;
        }
    }
    return afterChange(kept, result);
}

TableError replacedAll(void* context, const uint8_t* before, const uint8_t* after,
                       uint32_t number) {
    TableIndexes& kept = keptOf(context);
    TableError result = TableError::none;
    for (uint8_t i = 0; i < kept.count; ++i) {
        IndexFile& index = kept.indexes[i];
        // The old entry is found by its key, so that key is made from the record's bytes before
        // the change.
        index.order.makeKey(before, index.before);
        if (index.order.replace(index.before, after, number) != IndexError::none) {
            result = TableError::failed;
        }
    }
    return afterChange(kept, result);
}

TableError endedAll(void* context) {
    return endAll(keptOf(context));
}

// Rebuilds every index from the table's records, each under its own lock, and goes on past one
// that fails.
TableError packedAll(void* context) {
    TableIndexes& kept = keptOf(context);
    TableError result = TableError::none;
    for (uint8_t i = 0; i < kept.count; ++i) {
        if (reindex(kept.indexes[i], nullptr, nullptr) != IndexError::none) {
            result = TableError::failed;
        }
    }
    return result;
}

}  // namespace

IndexError openIndex(IndexFile& index, Table& table, const char* name, const char* expression,
                     IndexProgress progress, void* context) {
    index.table = &table;
    IndexError error = openIndexFile(index, name, expression, findTableField, &table, table.handle,
                                     tableRecords(table), progress, context);
    // Building may have moved the table from record to record. Current 0 means on no record, so
    // the next step reads its record afresh.
    table.current = 0;
    return error;
}

IndexError reindex(IndexFile& index, IndexProgress progress, void* context) {
    Table& table = *index.table;
    // Read again before tableRecords copies it, so that the rebuild covers the records the file
    // has now.
    if (readCount(table) != TableError::none) {
        return IndexError::readFailed;
    }
    IndexError error = lockIndex(index);
    if (error != IndexError::none) {
        return error;
    }
    error = reindexFile(index, tableRecords(table), progress, context);
    unlockIndex(index);
    table.current = 0;
    return error;
}

// The order holds a pointer to the index, which must outlive it.
Order indexOrder(IndexFile& index) {
    Order order;
    order.context = &index;
    order.first = [](void* context) {
        return lockedStep(context, Move::first, 0);
    };
    order.last = [](void* context) {
        return lockedStep(context, Move::last, 0);
    };
    order.next = [](void* context, uint32_t record) {
        return lockedStep(context, Move::next, record);
    };
    order.previous = [](void* context, uint32_t record) {
        return lockedStep(context, Move::previous, record);
    };
    return order;
}

SeekResult seekIndex(IndexFile& index, const char* text) {
    if (lockIndex(index) != IndexError::none) {
        // A lock that cannot be had gives end too, without a search.
        return SeekResult::end;
    }
    SeekResult result = index.order.seekText(text);
    unlockIndex(index);
    return result;
}

// The table keeps a pointer into kept, and kept one to the caller's array: both must stay in place
// while the table is watched.
void watchIndexes(TableIndexes& kept, Table& table, IndexFile* indexes, uint8_t count) {
    kept.indexes = indexes;
    kept.count = count;
    kept.changing = false;
    kept.watch = {&kept, beginAll, addedAll, replacedAll, endedAll, packedAll};
    table.watch = &kept.watch;
}

// Adds and removes no key here, but still runs inside a change of every index, and the table is
// left alone if that cannot begin.
TableError deleteRecord(Table& table, TableIndexes& kept) {
    TableError error = beginAll(&kept);
    if (error == TableError::none) {
        error = deleteRecord(table);
        // Ended even when the delete failed, to give back the locks; the delete's error then
        // outranks this one.
        TableError ended = endAll(kept);
        error = error != TableError::none ? error : ended;
    }
    return error;
}

// Works as deleteRecord does, with the same order of begin, write and end.
TableError recallRecord(Table& table, TableIndexes& kept) {
    TableError error = beginAll(&kept);
    if (error == TableError::none) {
        error = recallRecord(table);
        TableError ended = endAll(kept);
        error = error != TableError::none ? error : ended;
    }
    return error;
}

}  // namespace pcscreen::table
