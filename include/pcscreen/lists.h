// A pick list and a browse: items given by a callback (an index to its text, or to the texts of
// a row of columns), drawn in a box with a highlight bar in its own attribute. Up, Down, PgUp,
// PgDn, Home and End move the bar, a character moves it to the next item starting with it (in
// either case), a turn of the mouse wheel over the box moves it one item a notch, Enter or a
// click on an item chooses; the bar stays in view, and a list drawn again after a resize fits
// its box's new size. Lists hold up to 65,535 items, asked for only as
// they show, so a list of records needs no copy. Plain structs, stepped or run as
// <pcscreen/tool_input.h> describes. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/tool_input.h"

namespace pcscreen {

// Writes the item's text, zero-terminated, into buffer of size bytes.
using ItemText = void (*)(void* context, uint16_t index, char* buffer, uint16_t size);

constexpr uint32_t maxListItems = 65535;

struct PickList {
    int16_t top = 0;  // the box, its border included, cut to the screen as boxes are
    int16_t left = 0;
    int16_t bottom = 10;
    int16_t right = 30;
    const char* title = nullptr;    // in the top border, centred; null: none
    const char* heading = nullptr;  // a line above the items (a browse's column headings)
    int16_t attribute = -1;         // box and items; negative: the standard attribute
    int16_t barAttribute = 0x70;    // the highlighted item
    ItemText item = nullptr;
    void* context = nullptr;  // handed to item

    // The list's state.
    uint16_t count = 0;
    uint16_t topItem = 0;    // the first item shown
    uint16_t highlight = 0;  // the item under the bar: the choice once Enter is taken
};

// Sets the count and puts the bar on the first item; 1, or 0 when count is beyond
// maxListItems, which is refused: the list is then left empty.
int16_t beginList(PickList& list, uint32_t count);

// Draws the box (in the frame and with the shadow that boxes have now), the heading and the
// items that fit, the bar on the highlighted one.
void drawList(PickList& list);

// One key or mouse event. Finished with key::enter when an item is chosen (Enter, or a click on
// it: highlight is the choice), with key::esc on Esc, with 0 on a click outside the box; keys it
// has no use for are ignored, and so are Enter on an empty list and the wheel outside the box. The
// caller draws the list again after a taken step.
StepResult stepList(PickList& list, const ToolInput& input);

// The loop of draw, readToolInput and step until the list is finished (drawn again after a
// resize of the screen). beginList first.
StepResult pickFromList(PickList& list, MouseTracker& mouse);

// A browse: a pick list whose items are rows of columns under their headings.
struct BrowseColumn {
    const char* heading;
    uint8_t width;  // cells; the columns are one space apart
};

// Writes the text of one column of an item's row, zero-terminated, into buffer of size bytes.
using CellText = void (*)(void* context, uint16_t index, uint8_t column, char* buffer,
                          uint16_t size);

struct Browse {
    PickList list;  // the box, attributes and state; beginBrowse sets its item and heading
    const BrowseColumn* columns = nullptr;
    uint8_t columnCount = 0;
    CellText cell = nullptr;
    void* context = nullptr;  // handed to cell
    char headingLine[256] = {};
};

// beginList for the browse, which must stay where it is from here on (its list refers to it).
int16_t beginBrowse(Browse& browse, uint32_t count);

}  // namespace pcscreen
