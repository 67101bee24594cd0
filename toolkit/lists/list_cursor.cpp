/*
 * Moves a list by index with plain arithmetic on its highlight, and passes the same calls on to
 * list.walk when the list has one. For a list by index, skipBy changes the highlight alone;
 * settleBar afterwards brings barRow and topItem back in step with it.
 */
#include "toolkit/lists/list_cursor.h"

namespace pcscreen::toolkit {

bool hasItems(const PickList& list) {
    return list.walk != nullptr ? !list.sourceEmpty : list.count > 0;
}

int32_t skipBy(PickList& list, int32_t n) {
    if (!hasItems(list) || n == 0) {
        return 0;
    }
    if (list.walk != nullptr) {
        return list.walk->skip(list, n);
    }
    const int32_t last = static_cast<int32_t>(list.count) - 1;
    const int32_t from = list.highlight < last ? list.highlight : last;
    // Compares with the room left before adding, so a skip of toTheEnd cannot overflow. With 10
    // items and the highlight at 7, an n of 5 gives 9 and returns 2.
    const int32_t to = n < 0 ? (-n > from ? 0 : from + n) : (n > last - from ? last : from + n);
    list.highlight = static_cast<uint16_t>(to);
    return to - from;
}

bool rowAt(PickList& list, int16_t offset, char* buffer, uint16_t size) {
    if (list.walk != nullptr) {
        return list.walk->rowAt(list, offset, buffer, size);
    }
    const int32_t index = static_cast<int32_t>(list.highlight) + offset;
    if (index < 0 || index >= list.count) {
        return false;
    }
    if (list.rowText != nullptr) {
        list.rowText(list, static_cast<uint16_t>(index), false, buffer, size);
    } else if (list.item != nullptr) {
        list.item(list.context, static_cast<uint16_t>(index), buffer, size);
    }
    return true;
}

void settleBar(PickList& list, int16_t rows) {
    if (list.walk != nullptr) {
        list.walk->settle(list, rows);
        return;
    }
    const int32_t last = list.count > 0 ? list.count - 1 : 0;
    if (list.highlight > last) {
        list.highlight = static_cast<uint16_t>(last);
    }
    int32_t bar = list.barRow < rows - 1 ? list.barRow : rows - 1;
    const int32_t below = last - list.highlight;
    // Too few items below push the bar down: with 10 rows, the highlight at 18 of 20 items and the
    // bar at 4, below is 1 and the bar becomes 8.
    if (rows - 1 - bar > below) {
        bar = rows - 1 - below;
    }
    bar = bar > list.highlight ? list.highlight : bar;
    list.barRow = static_cast<int16_t>(bar < 0 ? 0 : bar);
    list.topItem = static_cast<uint16_t>(list.highlight - list.barRow);
}

uint16_t whereNow(PickList& list, bool firstShows, bool lastShows) {
    if (list.walk != nullptr) {
        if (list.source.where != nullptr) {
            return list.source.where(list.source.context);
        }
        // Without a where callback only the start, the end and the middle can be told apart.
        return firstShows ? 0 : lastShows ? 0xFFFF : 0x8000;
    }
    if (list.count < 2) {
        return 0;
    }
    // Two 16-bit values multiplied fit 32 unsigned bits. Highlight 5 of 11 items gives 32767.
    return static_cast<uint16_t>(static_cast<uint32_t>(list.highlight) * 0xFFFFu /
                                 static_cast<uint32_t>(list.count - 1));
}

}  // namespace pcscreen::toolkit
