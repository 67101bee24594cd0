// Moving through a view: its order's steps, each record read and tried against the view's
// condition until one matches. Only the current record is held, whatever the table's size.
#include "table/table_file.h"

namespace pcscreen::table {

namespace {

Table& tableOf(void* context) {
    return *static_cast<Table*>(context);
}

// The count is read anew from the file before the answer; an empty table gives record 0, which
// stands for no record throughout these steps.
OrderStep fileFirst(void* context) {
    Table& table = tableOf(context);
    const TableError error = readCount(table);
    return {error == TableError::none && table.recordCount > 0 ? 1u : 0u, error};
}

OrderStep fileLast(void* context) {
    Table& table = tableOf(context);
    const TableError error = readCount(table);
    return {error == TableError::none ? table.recordCount : 0u, error};
}

// The file is asked for its count again only when `record` is at or past the count in memory. With
// 10 known and `record` 10, a fresh count of 12 gives 11, while a count still 10 gives 0, the end.
OrderStep fileNext(void* context, uint32_t record) {
    Table& table = tableOf(context);
    if (record >= table.recordCount) {
        const TableError error = readCount(table);
        if (error != TableError::none || record >= table.recordCount) {
            return {0, error};
        }
    }
    return {record + 1, TableError::none};
}

// Record 1 gives 0, the start passed; 0 stays 0, as the unsigned number would otherwise wrap to
// the highest record.
OrderStep filePrevious(void*, uint32_t record) {
    return {record > 0 ? record - 1 : 0u, TableError::none};
}

// A view without an order goes by record number, with the table itself as the context.
OrderStep begin(View& view, bool fromFirst) {
    if (view.order != nullptr) {
        return fromFirst ? view.order->first(view.order->context)
                         : view.order->last(view.order->context);
    }
    return fromFirst ? fileFirst(view.table) : fileLast(view.table);
}

OrderStep step(View& view, uint32_t record, bool forwards) {
    if (view.order != nullptr) {
        return forwards ? view.order->next(view.order->context, record)
                        : view.order->previous(view.order->context, record);
    }
    return forwards ? fileNext(view.table, record) : filePrevious(view.table, record);
}

// Reads `record` and answers whether the view shows it.
TableError shows(View& view, uint32_t record, bool& shown) {
    TableError error = goTo(*view.table, record);
    if (error != TableError::none) {
        return error;
    }
    // Both tests look at the record that goTo has just made current, so they must come after it. A
    // hidden deleted record never reaches the condition.
    shown = !(view.hideDeleted && isDeleted(*view.table));
    if (shown && view.condition != nullptr) {
        error = checkCondition(*view.table, *view.condition, shown);
    }
    return error;
}

// From `at` (a step's answer), on in one direction to the first record the view shows.
OrderStep seekShown(View& view, OrderStep at, bool forwards) {
    // A failed step and record 0 both end the loop and go back to the caller as they are.
    while (at.error == TableError::none && at.record != 0) {
        bool shown = false;
        const TableError error = shows(view, at.record, shown);
        if (error != TableError::none) {
            return {0, error};
        }
        if (shown) {
            return at;
        }
        at = step(view, at.record, forwards);
    }
    return at;
}

// When the view shows nothing, current becomes 0, and skipRecords then answers noRecord instead of
// starting from a record tried and refused.
TableError end(View& view, bool fromFirst) {
    const OrderStep at = seekShown(view, begin(view, fromFirst), fromFirst);
    if (at.error != TableError::none) {
        return at.error;
    }
    if (at.record == 0) {
        view.table->current = 0;
        return TableError::noRecord;
    }
    return TableError::none;
}

}  // namespace

// The order keeps a pointer to the table, which must outlive it.
Order fileOrder(Table& table) {
    return {&table, fileFirst, fileLast, fileNext, filePrevious};
}

TableError firstRecord(View& view) {
    return end(view, true);
}

TableError lastRecord(View& view) {
    return end(view, false);
}

// Counts only shown records, negative when going back. From record 3 with n 5, where only 4 and 7
// follow in the view, it stops on 7 and answers 2; n 0 moves nothing.
Moved skipRecords(View& view, int32_t n) {
    Table& table = *view.table;
    if (table.current == 0) {
        return {0, TableError::noRecord};
    }
    const bool forwards = n > 0;
    const uint32_t start = table.current;
    uint32_t at = start;
    int32_t moved = 0;
    while (moved != n) {
        const OrderStep found = seekShown(view, step(view, at, forwards), forwards);
        if (found.error != TableError::none) {
            return {moved, found.error};
        }
        if (found.record == 0) {
            break;
        }
        at = found.record;
        moved += forwards ? 1 : -1;
    }
    // The last record tried may be one the view does not show: back to the last it does.
    if (table.current != at) {
        // Trying a record makes it current, so the last one shown has to be read again.
        const TableError error = goTo(table, at);
        if (error != TableError::none) {
            return {moved, error};
        }
    }
    return {moved, TableError::none};
}

}  // namespace pcscreen::table
