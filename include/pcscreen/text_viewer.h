// A text viewer for help and reports: lines from a callback in a titled box, a layer over
// whatever the screen shows. Up, Down and the wheel scroll a line, PgUp and PgDn a page, Home
// and End to the first and last page (the last page stays in view when the viewer is laid out
// for another size), Left and Right sideways; typed characters search (the first line from the
// top one on that holds the text so far, in either case; the text shows in the bottom border and
// its match in matchAttribute), Backspace shortens the search, Enter or F3 finds the next line
// that holds it; Esc, or Enter with no search, goes back. Laid out for today's screen each time
// it is drawn, so that a resize lays it out again. No heap: lines are asked for as they show.
// Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/layers.h"
#include "pcscreen/lists.h"
#include "pcscreen/run.h"

namespace pcscreen {

constexpr uint8_t viewerSearchSize = 32;

struct TextViewer {
    const char* title = nullptr;  // in the top border, centred; null: none
    ItemText line = nullptr;      // the text of a line, by its index
    void* context = nullptr;      // handed to line
    uint16_t lineCount = 0;
    // The box's size, border included; 0 or more than the screen holds: the screen less a
    // row above and below and two columns on each side. Centred.
    int16_t rows = 0;
    int16_t columns = 0;
    int16_t attribute = -1;         // negative: the standard attribute
    int16_t matchAttribute = 0x70;  // the text found
    // Keys that finish the viewer for the caller to act on (F2 to print), beside Esc.
    const int16_t* finishKeys = nullptr;
    uint8_t finishKeyCount = 0;
    ScreenCell* buffer = nullptr;  // its layer's room: textViewerCells
    uint16_t bufferCells = 0;

    // The viewer's state: the first line and column shown, the search and the line it found.
    uint16_t topLine = 0;
    uint16_t leftColumn = 0;
    bool atEnd = false;  // the last page shows: laid out for another size it still does
    char search[viewerSearchSize] = {};
    int32_t matchLine = -1;
    uint16_t matchColumn = 0;
    Layer layer;
    // The box as last laid out.
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

// The cells the viewer's layer saves on today's screen, its shadow included.
uint16_t textViewerCells(const TextViewer& viewer);

// Lays out and draws the box, the lines that fit from topLine, and the search.
void drawTextViewer(TextViewer& viewer);

// One event. Finished with key::esc on Esc (or with key::enter on Enter with no search), with 0
// on a click outside the box; keys it has no use for are ignored.
StepResult stepTextViewer(TextViewer& viewer, const Event& event);

Tool textViewerTool(TextViewer& viewer);

// Pushes the viewer's layer, runs it until it is finished or stopped, and pops it; finished with
// 0 and nothing shown when the room is short.
StepResult viewText(TextViewer& viewer, const InputSource& input);

}  // namespace pcscreen
