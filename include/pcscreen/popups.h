// Popups: a titled box with its shadow over whatever the screen shows, a layer of the stack
// (<pcscreen/layers.h>) that saves the cells under it first and puts them back when it closes,
// so that the screen below is as it was; a hot-key handler can open one over any screen. A message
// box and a question (buttons, Left, Right and Tab between them, their first letters, Enter or a
// click to choose) are popups written once. The box takes the frame and the shadow that boxes have
// now (see drawBox and setShadowEnabled); the title and frame settings of later boxes are left as
// they were. Freestanding, as <pcscreen/pcscreen.h> is: the caller gives the buffer for the saved
// cells.
#pragma once

#include <stdint.h>

#include "pcscreen/layers.h"
#include "pcscreen/regions.h"
#include "pcscreen/run.h"

namespace pcscreen {

// The cells a popup over the rectangle saves: the rectangle with the room a shadow may take,
// two columns and one row on every side, cut to the screen.
uint16_t popupCells(int16_t top, int16_t left, int16_t bottom, int16_t right);

struct Popup {
    int16_t top = 0;  // the box, its border included
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
    const char* title = nullptr;   // in the top border, centred; null: none
    int16_t attribute = -1;        // negative: the standard attribute
    ScreenCell* buffer = nullptr;  // at least popupCells cells
    uint16_t bufferCells = 0;
    // What the popup shows inside its box, drawn after the box each time the box is drawn (when
    // it opens, and again when the layers are drawn anew after a resize); null: nothing.
    void (*drawInside)(void* context) = nullptr;
    void* context = nullptr;

    // The popup's layer on the stack, while it is open.
    Layer layer;
};

// Whether the popup is open: on the layer stack.
bool popupOpen(const Popup& popup);

// Pushes the popup as a layer: saves what it will cover and the cursor, hides the cursor, and
// draws its box empty in its attribute with its shadow, then what it shows inside; 1, or 0
// (nothing drawn) when the buffer is smaller than popupCells or it is open already.
int16_t openPopup(Popup& popup);

// Pops its layer: puts back the cells and the cursor that openPopup found (or, after a resize,
// draws the screen and the layers below it again); nothing when it is not open.
void closePopup(Popup& popup);

// A message box, or with buttons a question, as a step form: its state, drawn centred on the
// screen as a layer (laid out again from the screen's size after a resize). A message is finished
// by a key (its key) or a click (0); a question has its first button selected, Left, Right and
// Tab between them (wrapping round), a first letter or a click chooses one and Enter the one
// selected (finished, selected is the choice), Esc (finished with key::esc) chooses none.
struct Message {
    const char* text = nullptr;  // lines broken at '\n'
    const char* title = nullptr;
    int16_t attribute = -1;
    const char* const* buttons = nullptr;
    uint8_t buttonCount = 0;
    int16_t selectedAttribute = 0x70;
    uint8_t selected = 0;  // the button selected, and once finished the one chosen
    Layer layer;
};

void drawMessage(Message& message);
StepResult stepMessage(Message& message, const Event& event);

// The cells openMessage saves, and the layer itself: 1, or 0 when the room is short.
uint16_t messageCells(const Message& message);
int16_t openMessage(Message& message, ScreenCell* buffer, uint16_t bufferCells);
void closeMessage(Message& message);

// The cells that messageBox or askQuestion with these texts saves: the buffer they need.
uint16_t messageCells(const char* text, const char* title, const char* const* buttons = nullptr,
                      uint8_t buttonCount = 0);

// The text (lines broken at '\n') centred on the screen in a popup, until a key or a click;
// returns the key, 0 for a click, or -1 on a stop or when the buffer is too small (nothing shown).
int16_t messageBox(const char* text, const char* title, int16_t attribute, ScreenCell* buffer,
                   uint16_t bufferCells, const InputSource& input);

// The text over a row of buttons, the first one selected (in selectedAttribute), until one is
// chosen; returns its index, or -1 for Esc, a stop or a buffer too small.
int16_t askQuestion(const char* text, const char* title, const char* const* buttons,
                    uint8_t buttonCount, int16_t attribute, int16_t selectedAttribute,
                    ScreenCell* buffer, uint16_t bufferCells, const InputSource& input);

}  // namespace pcscreen
