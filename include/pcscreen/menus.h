// Menus: a vertical menu of items in a box, and a menu bar of titles across a row whose menus
// pull down below them. An item's text marks its hot letter with a '~' before it ("~Open"; without
// one, its first letter is the hot letter). Up and Down (round from the last item to the first),
// Home and End move the bar, Enter, the hot letter or a click chooses, Esc goes back a level. On
// the menu bar Left and Right move between the titles (and between the menus while one is pulled
// down), Down or Enter pulls one down, a title's hot letter or a click on it pulls it down, and a
// pull-down is a layer over whatever the screen shows, laid out again after a resize. Plain
// structs, stepped or run as <pcscreen/run.h> describes. Freestanding, as <pcscreen/pcscreen.h>
// is.
#pragma once

#include <stdint.h>

#include "pcscreen/layers.h"
#include "pcscreen/run.h"

namespace pcscreen {

struct Menu {
    int16_t top = -1;  // the box's top left corner; negative: centred on the screen that way
    int16_t left = -1;
    const char* title = nullptr;  // in the top border, centred; null: none
    const char* const* items = nullptr;
    uint8_t count = 0;
    int16_t attribute = -1;       // box and items; negative: the standard attribute
    int16_t barAttribute = 0x70;  // the item under the bar
    int16_t hotAttribute = -1;    // the hot letters; negative: as the rest of the item
    int16_t titleAttribute = -1;  // negative: as the box
    // Rows above and below the items, and columns on either side of the bar, inside the border.
    uint8_t margin = 0;
    int16_t width = 0;  // the box's least width, border included

    uint8_t choice = 0;  // the item under the bar: the one chosen once the menu is finished
    // The box as it was last laid out, border included: wide enough for the longest item with a
    // space on each side and the margins (width at least), as high as the items and margins.
    int16_t boxTop = 0;
    int16_t boxLeft = 0;
    int16_t boxBottom = 0;
    int16_t boxRight = 0;
};

// Lays the box out for today's screen.
void layOutMenu(Menu& menu);

// Lays out and draws the box (in the frame and with the shadow that boxes have now), the items,
// the bar.
void drawMenu(Menu& menu);

// One event. Finished with key::enter when an item is chosen (choice says which), with key::esc
// on Esc, with 0 on a click outside the box; other keys are ignored.
StepResult stepMenu(Menu& menu, const Event& event);

Tool menuTool(Menu& menu);

// run over the menu's tool, until an item is chosen, Esc, a click outside or stop.
StepResult chooseFromMenu(Menu& menu, const InputSource& input);

// A menu of the bar: its title on the bar and the items it pulls down.
struct PullDown {
    const char* title;  // '~' marks the hot letter, as in items
    const char* const* items;
    uint8_t count;
};

struct MenuBar {
    int16_t row = 0;  // of the bar; negative: from the bottom (-1 the last row)
    const PullDown* menus = nullptr;
    uint8_t count = 0;
    int16_t attribute = 0x70;      // the bar and the pull-downs
    int16_t barAttribute = 0x07;   // the title and the item under the bar
    int16_t hotAttribute = -1;     // the hot letters; negative: as the rest
    ScreenCell* buffer = nullptr;  // the pull-down's room: menuBarCells
    uint16_t bufferCells = 0;

    // The bar's state: the title under the bar, whether its menu is pulled down, and that menu.
    uint8_t selected = 0;
    bool active = false;  // the bar has the keys: its selected title shows in barAttribute
    Menu pullDown;
    Layer layer;  // the pull-down's, while it is pulled down
};

// The cells the bar's largest pull-down saves: the room its buffer needs.
uint16_t menuBarCells(const MenuBar& bar);

// The titles across the bar's row, the selected one in barAttribute while the bar is active.
void drawMenuBar(const MenuBar& bar);

// Makes the bar active with the menu of the index pulled down (as an Alt key that opens it
// does); 0 when the room is short or there is no such menu, and the bar is then active with
// nothing pulled down.
int16_t pullDownMenu(MenuBar& bar, uint8_t index);

// One event. Finished with key::enter when an item is chosen (selected and pullDown.choice say
// which), with key::esc on Esc with nothing pulled down, with 0 on a click outside the bar and
// its pull-down; the pull-down is then put away and the bar drawn inactive. Esc with a menu
// pulled down puts it away and is taken; other keys are ignored.
StepResult stepMenuBar(MenuBar& bar, const Event& event);

Tool menuBarTool(MenuBar& bar);

// Makes the bar active and runs it until it is finished or stopped (nothing pulled down then).
StepResult runMenuBar(MenuBar& bar, const InputSource& input);

}  // namespace pcscreen
