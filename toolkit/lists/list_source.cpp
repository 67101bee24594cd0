/*
 * Lets a list run over a source that moves in relative steps and has no index or count.
 * beginSourceList gives the list relativeWalk, through which the cursor functions reach skip,
 * rowAt and settle here. Other rows are read by moving the source there and back, so its skip must
 * report exactly how far it went.
 */
#include "include/pcscreen/lists.h"
#include "toolkit/lists/list_cursor.h"

namespace pcscreen {

namespace {

int16_t begin(PickList& list) {
    return list.source.first != nullptr ? list.source.first(list.source.context) : 0;
}

int32_t skip(PickList& list, int32_t n) {
    const ListSource& s = list.source;
    const auto end = n == toolkit::toTheEnd ? s.last : n == -toolkit::toTheEnd ? s.first : nullptr;
    if (end != nullptr) {
        end(s.context);
        // Reports the full jump asked for, not a distance counted in items.
        return n;
    }
    return s.skip(s.context, n);
}

bool rowAt(PickList& list, int16_t offset, char* buffer, uint16_t size) {
    if (list.sourceEmpty) {
        return false;
    }
    const int32_t moved = toolkit::skipBy(list, offset);
    if (moved == offset && list.rowText != nullptr) {
        list.rowText(list, 0, false, buffer, size);
    } else if (moved == offset) {
        toolkit::columnText(list, 0, 0, buffer, size);
    }
    toolkit::skipBy(list, -moved);
    return moved == offset;
}

// As a list by index settles, counting by skips what lies below and above.
void settle(PickList& list, int16_t rows) {
    if (rows <= 0 || list.barRow < 0) {
        list.barRow = 0;
    } else if (list.barRow > rows - 1) {
        list.barRow = static_cast<int16_t>(rows - 1);
    }
    if (rows <= 0) {
        return;
    }
    const int32_t wanted = rows - 1 - list.barRow;
    const int32_t below = toolkit::skipBy(list, wanted);
    toolkit::skipBy(list, -below);
    // With 10 rows, the bar at 4 and 2 items below, 5 were wanted, so the bar moves to 7.
    if (below < wanted) {
        list.barRow = static_cast<int16_t>(rows - 1 - below);
    }
    const int32_t above = -toolkit::skipBy(list, -list.barRow);
    toolkit::skipBy(list, above);
    list.barRow = static_cast<int16_t>(above);
}

const ListWalk relativeWalk = {skip, rowAt, settle};

}  // namespace

int16_t beginSourceList(PickList& list, const ListSource& source) {
    list.source = source;
    // skip and text are later called without a check, so a source lacking either gets no walk and
    // counts as empty.
    list.walk = source.skip != nullptr && source.text != nullptr ? &relativeWalk : nullptr;
    beginList(list, 0);
    list.sourceEmpty = list.walk == nullptr || begin(list) == 0;
    return list.sourceEmpty ? 0 : 1;
}

}  // namespace pcscreen
