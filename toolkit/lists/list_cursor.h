// How a list moves over its items. A list by index moves by arithmetic on its own highlight; one
// over a relative source has the walk beginSourceList gives it, which moves the source and is
// linked only into the programs that use one.
#pragma once

#include <stdint.h>

#include "include/pcscreen/lists.h"

namespace pcscreen {

struct ListWalk {
    int32_t (*skip)(PickList& list, int32_t n);
    // The row of the item offset from the current one; false when there is none there.
    bool (*rowAt)(PickList& list, int16_t offset, char* buffer, uint16_t size);
    void (*settle)(PickList& list, int16_t rows);
};

}  // namespace pcscreen

namespace pcscreen::toolkit {

// A skip this far goes straight to the last item (back: the first), through a relative source's
// first and last, and says it went that far; one of farthest walks and counts the way.
constexpr int32_t toTheEnd = 0x7FFFFFFF;
constexpr int32_t farthest = 0x7FFFFFFE;
constexpr uint16_t rowSize = 256;

// Whether the list has an item at all.
bool hasItems(const PickList& list);

// Moves the current item by up to n; how far it moved, signed.
int32_t skipBy(PickList& list, int32_t n);

// The row of the item offset from the current one (its text, or its columns as the list's
// rowText lays them out); false when there is none there.
bool rowAt(PickList& list, int16_t offset, char* buffer, uint16_t size);

// Puts the bar's row where the current item can be: no lower than the items above it allow, and
// low enough that no row below the last item is empty while items are hidden above. Keeps a list
// by index's topItem in step.
void settleBar(PickList& list, int16_t rows);

// One column's text of the item of the index (a relative source's current item whatever the
// index); column 0 is the item's text in a list without columns, and what a search looks at.
void columnText(PickList& list, uint16_t index, uint8_t column, char* buffer, uint16_t size);

// Where the current item lies, 0 at the first to 65535 at the last; firstShows and lastShows say
// whether the first and the last item show.
uint16_t whereNow(PickList& list, bool firstShows, bool lastShows);

}  // namespace pcscreen::toolkit
