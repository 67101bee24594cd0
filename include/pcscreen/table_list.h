// A pick list or a browse over a table: the toolkit's list takes a view of the table (its order,
// its filter) as a relative source, so that it shows the records in that order, only those that
// match, however many the table holds: the list's count of items by index plays no part. Each
// move reads one record into the table's buffers, which the list's texts are read from. The
// scroll bar's thumb is placed by the current record's key between the index's first and last
// keys (or by its number among the table's records in file order), at the top on the view's first
// record and at the bottom on its last. Freestanding, as <pcscreen/table.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/lists.h"
#include "pcscreen/table.h"
#include "pcscreen/table_index.h"

namespace pcscreen::table {

struct TableSource {
    View* view = nullptr;
    // The index whose order the view moves in, for the scroll bar; null: the view is in file order.
    IndexOrder* index = nullptr;
    // The field of each column (of a browse; column 0 of a pick list); null: column n is field n.
    const uint8_t* fields = nullptr;
    uint8_t fieldCount = 0;
    // The last error of a move (none when every move went well): a locked or unreadable record
    // leaves the list where the move stopped.
    TableError error = TableError::none;
};

// The list's source over source (which must outlive the list): beginSourceList(list, it).
ListSource tableListSource(TableSource& source);

// Where `key` lies between the keys `low` and `high` (length bytes each, low <= key <= high,
// ordered by their bytes): 0 at low to 65535 at high.
uint16_t keyPosition(const uint8_t* low, const uint8_t* key, const uint8_t* high, uint16_t length);

}  // namespace pcscreen::table
