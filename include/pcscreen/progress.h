// A progress display for long work: a titled box over whatever the screen shows, a bar and a
// count ("1200 of 5000"), and Esc to stop the work. The work calls showProgress as it goes; each
// call draws the count and reads the events waiting without waiting for one, so that Esc (or
// the platform's stop) is seen at once and a resize lays the box out again. A layer, laid out
// for today's screen each time it is drawn. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/events.h"
#include "pcscreen/layers.h"

namespace pcscreen {

struct ProgressDisplay {
    const char* title = nullptr;   // in the top border; null: none
    const char* text = nullptr;    // a line above the bar; null: none
    int16_t width = 50;            // the box's columns, border included: the screen's at most
    int16_t attribute = -1;        // negative: the standard attribute
    ScreenCell* buffer = nullptr;  // its layer's room: progressCells
    uint16_t bufferCells = 0;

    uint32_t done = 0;
    uint32_t total = 0;  // 0: not known, the count alone shows
    Layer layer;
    int16_t top = 0;  // the box as last laid out
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

uint16_t progressCells(const ProgressDisplay& progress);

// Lays out and pushes the box; 1, or 0 when its room is short (the work may go on unseen).
int16_t openProgress(ProgressDisplay& progress);

// Shows done of total and reads what is waiting: false once Esc was pressed or the platform
// stopped the program, when the work should stop; other keys and clicks are dropped.
bool showProgress(ProgressDisplay& progress, uint32_t done, uint32_t total,
                  const InputSource& input);

void closeProgress(ProgressDisplay& progress);

}  // namespace pcscreen
