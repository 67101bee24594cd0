// A pick list and a browse: items drawn in a box with a highlight bar in its own attribute, taken
// from a source: by index (up to 65,535 items, a callback from an index to its text, or to the
// texts of a row of columns), or relative, for tables of any size whose count nobody knows (first,
// last, skip n, the current item's text, and where the current item lies for the scroll bar).
// Up, Down, PgUp, PgDn, Home and End move the bar, Enter chooses, Esc leaves. The bar stays in
// view and no rows are left empty below the last item while items are hidden above, also when
// the list is drawn again for a new size. A program takes the other parts by setting a pointer,
// so that one without them carries none of their code: the search by typing (listTyping), the
// mouse (listMouse: a click selects, a double click chooses, the wheel moves the bar) and the
// scroll bar (listScrollBar). Items are asked for only as they show, so a list of records needs
// no copy; the list holds no pointer to itself and may be copied or moved at any time. Plain
// structs, stepped or run as <pcscreen/run.h> describes. Freestanding, as <pcscreen/pcscreen.h>
// is.
#pragma once

#include <stdint.h>

#include "pcscreen/layers.h"
#include "pcscreen/run.h"

namespace pcscreen {

// Writes the item's text, zero-terminated, into buffer of size bytes.
using ItemText = void (*)(void* context, uint16_t index, char* buffer, uint16_t size);

// Writes the text of one column of an item's row, zero-terminated, into buffer of size bytes.
using CellText = void (*)(void* context, uint16_t index, uint8_t column, char* buffer,
                          uint16_t size);

constexpr uint32_t maxListItems = 65535;

// Items navigated relatively: the source keeps its own current item (a table's record pointer),
// which the list moves and reads. A list takes one with beginSourceList.
struct ListSource {
    void* context = nullptr;  // handed to every function
    // To the first or the last item; 0 when there is none.
    int16_t (*first)(void* context) = nullptr;
    int16_t (*last)(void* context) = nullptr;
    // Moves by up to n items (back when negative) and says how far it moved: less at an end.
    int32_t (*skip)(void* context, int32_t n) = nullptr;
    // The current item's text (of the column, in a browse), zero-terminated.
    void (*text)(void* context, uint8_t column, char* buffer, uint16_t size) = nullptr;
    // Where the current item lies, 0 at the first to 65535 at the last; null: the scroll bar's
    // thumb is at the top while the first item shows, at the bottom while the last, else midway.
    uint16_t (*where)(void* context) = nullptr;
};

// A browse's column: its heading and width; the columns are one space apart.
struct BrowseColumn {
    const char* heading;
    uint8_t width;  // cells
};

constexpr uint8_t listSearchSize = 32;

struct PickList;
struct ListWalk;

// The parts of a list that a program takes by setting a pointer, so that a program without them
// carries none of their code (a DOS program's code, data and stack share one 64 KiB segment).

// The row of a browse's item of the index (a relative source's current item), its columns one
// space apart with none after the last, cut or padded to their widths; with heading true their
// headings so laid out. beginBrowse sets it.
using RowText = void (*)(PickList& list, uint16_t index, bool heading, char* buffer, uint16_t size);

// The search by typing: a character moves the bar to the first item from it on whose first
// column starts with what was typed since the last move (in either case; the same letter again
// goes on to the next item starting with it), Backspace shortens what was typed. With
// searchWords a word of the item's row may match, and a first letter looks at the current item
// first. Taken, or
// ignored for a key that is none of those or a character no item starts with. Set
// PickList::typing to listTyping for it.
using TypingPart = StepOutcome (*)(PickList& list, int16_t key);
StepOutcome listTyping(PickList& list, int16_t key);

// The mouse: a click on an item selects it and a double click chooses it (finished with
// key::enter), a click outside the box finishes with 0, a turn of the wheel over the box moves
// the bar one item a notch. Set PickList::mouse to listMouse for it.
using MousePart = StepResult (*)(PickList& list, const MouseEvent& event);
StepResult listMouse(PickList& list, const MouseEvent& event);

// A list's scroll bar, in the right border while items are hidden: its arrows move the bar an
// item, its track a page. Set PickList::scrollBar to listScrollBar for one. With click null it
// draws the bar; with a click on the border it steps it.
using ScrollBarPart = StepOutcome (*)(PickList& list, const MouseEvent* click);
StepOutcome listScrollBar(PickList& list, const MouseEvent* click);

struct PickList {
    int16_t top = 0;  // the box, its border included, cut to the screen as boxes are
    int16_t left = 0;
    int16_t bottom = 10;
    int16_t right = 30;
    const char* title = nullptr;        // in the top border, centred; null: none
    const char* heading = nullptr;      // a line above the items; null: a browse's column headings
    int16_t attribute = -1;             // box and items; negative: the standard attribute
    int16_t barAttribute = 0x70;        // the highlighted item
    int16_t titleAttribute = -1;        // negative: as the box
    int16_t headingAttribute = -1;      // negative: as the box
    bool headingRule = false;           // a line under the heading
    uint8_t margin = 0;                 // columns between each side of the border and the rows
    uint8_t footRows = 0;               // rows left to the program above the bottom border
    bool searchWords = false;           // the search by typing: any word of the row may match
    TypingPart typing = nullptr;        // listTyping for the search by typing; null: none
    MousePart mouse = nullptr;          // listMouse for clicks and the wheel; null: none
    ScrollBarPart scrollBar = nullptr;  // listScrollBar for one; null: none

    // The items by index: item for one text an item, or columns and cell for a browse.
    ItemText item = nullptr;
    void* context = nullptr;  // handed to item and cell
    const BrowseColumn* columns = nullptr;
    uint8_t columnCount = 0;
    CellText cell = nullptr;
    RowText rowText = nullptr;  // a browse's; null: the item's text
    // Or relative: the source's current item is the one under the bar (beginSourceList).
    ListSource source;
    const ListWalk* walk = nullptr;

    // The list's state.
    uint16_t count = 0;       // by index: the items
    uint16_t topItem = 0;     // by index: the first item shown, as the list last laid it out
    uint16_t highlight = 0;   // by index: the item under the bar, the choice once Enter is taken
                              // (the caller may set it after beginList)
    int16_t barRow = 0;       // the bar's row among the items shown
    bool sourceEmpty = true;  // relative: whether the source had no item as the list began
    char search[listSearchSize] = {};  // what was typed since the last move
    // What drawListChanges has left to draw: the bar's row when it was last drawn (-1: all);
    // and the screen's size as the list's tool last drew it.
    int16_t drawnBarRow = -1;
    uint16_t drawnScreen = 0;
};

// Sets the count of a list by index and puts the bar on the first item; 1, or 0 when count is
// beyond maxListItems, which is refused: the list is then left empty. A list over a relative
// source goes to its first item instead; begin it again when its items change.
int16_t beginList(PickList& list, uint32_t count);

// beginList for a browse: its rows are its columns under their headings.
int16_t beginBrowse(PickList& list, uint32_t count);

// beginList over a relative source, at its first item; 1, or 0 (the list left empty) when it has
// none or lacks skip or text. A browse over one: beginBrowse(list, 0), then this.
int16_t beginSourceList(PickList& list, const ListSource& source);

// Draws the box (in the frame and with the shadow that boxes have now), the heading, the items
// that fit with the bar on the highlighted one, and the scroll bar.
void drawList(PickList& list);

// Draws what the steps since the last draw changed: the two rows of a bar that moved within the
// box, or everything when the items shown moved.
void drawListChanges(PickList& list);

// One event, and what the parts the list takes make of it. Finished with key::enter when an item
// is chosen (Enter, or a double click on it: the current item is the choice, highlight by index),
// with key::esc on Esc; keys it has no use for are ignored, and so is Enter on an empty list.
// drawListChanges draws what a taken step changed.
StepResult stepList(PickList& list, const Event& event);

// The list as the loop's tool: drawn as drawListChanges draws it, stepped by stepList.
Tool listTool(PickList& list);

// run over the list's tool: the list until it is finished, or stopped. beginList first.
StepResult pickFromList(PickList& list, const InputSource& input);

// A pick list in a layer over whatever the screen shows, laid out for today's screen each time
// it is drawn, so that it is laid out again after a resize.
struct ListLayer {
    PickList list;  // its texts, attributes, source and state; its box is laid out here
    // Lays out list's box for today's screen; null: centred, rows items high (as many as there
    // are when fewer, and 1 at least) and width columns wide, border included.
    void (*place)(void* context, PickList& list) = nullptr;
    void* placeContext = nullptr;
    int16_t rows = 10;
    int16_t width = 30;
    Layer layer;  // give its buffer and bufferCells: listLayerCells for the box
};

// The cells a list layer's box of these corners saves, its shadow included.
uint16_t listLayerCells(int16_t top, int16_t left, int16_t bottom, int16_t right);

// Lays the list out and pushes its layer (beginList first); 1, or 0 when its room is short.
int16_t openListLayer(ListLayer& layer);
void closeListLayer(ListLayer& layer);

// Opens the layer, runs the list in it until it is finished or stopped, and closes it; finished
// with 0 and nothing shown when the room is short.
StepResult pickInLayer(ListLayer& layer, const InputSource& input);

}  // namespace pcscreen
