/*
 * Draws a row of key labels and turns clicks on them into key presses. Drawing and hit testing
 * take the row and columns from the same helpers, so a click matches what is on the screen. The
 * input source wraps another one and changes only mouse events that hit a label. It keeps just the
 * address of its StatusInput, which must outlive it.
 */
#include "include/pcscreen/status_line.h"

#include "core/keyboard/hot_keys.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

namespace {

// A negative row counts up from the bottom: -1 on a screen of 25 rows gives 24, the last one.
int16_t lineRow(const StatusLine& line) {
    return line.row >= 0 ? line.row : static_cast<int16_t>(screenGeometry().rows + line.row);
}

int16_t lengthOf(const char* text) {
    int16_t n = 0;
    while (text != nullptr && text[n] != 0) {
        ++n;
    }
    return n;
}

// The first column of the label: one space before the first, two between the rest.
int16_t labelColumn(const StatusLine& line, uint8_t index) {
    // With labels "F1 Help" and "F3 Exit" the first starts at column 1 and the second at 1 + 7 + 2
    // = 10.
    int16_t column = 1;
    for (uint8_t i = 0; i < index; ++i) {
        column = static_cast<int16_t>(column + lengthOf(line.keys[i].label) + 2);
    }
    return column;
}

Event readThrough(void* context) {
    const StatusInput& state = *static_cast<const StatusInput*>(context);
    Event e = nextEvent(state.inner);
    if (e.kind == EventKind::mouse && state.line != nullptr) {
        const int16_t key = statusLineKey(*state.line, e.mouse);
        if (key != 0) {
            // Cleared before the dispatch, so when a hot key takes the click the caller gets a
            // default event and not the click as well.
            e = Event{};
            if (dispatchHotKey(key) == 0) {  // a hot key runs as it does when typed
                e.kind = EventKind::key;
                e.key = key;
            }
        }
    }
    return e;
}

}  // namespace

void drawStatusLine(const StatusLine& line) {
    const int16_t row = lineRow(line);
    const MousePointerHidden hidden;
    // An empty text padded to the full width blanks the row first; the labels then go over it.
    writeField(row, 0, "", line.attribute, screenGeometry().columns, 0, 1);
    for (uint8_t i = 0; i < line.count; ++i) {
        const char* label = line.keys[i].label;
        const int16_t column = labelColumn(line, i);
        writeText(row, column, label, line.attribute);
        int16_t name = 0;
        // The key name runs to the first space: 2 characters in "F1 Help".
        while (label[name] != 0 && label[name] != ' ') {
            ++name;
        }
        // A negative keyAttribute leaves the name in the colour of the line.
        if (line.keyAttribute >= 0) {
            writeField(row, column, label, line.keyAttribute, name, 0, 1);
        }
    }
}

int16_t statusLineKey(const StatusLine& line, const MouseEvent& e) {
    if ((e.kind != MouseEventKind::click && e.kind != MouseEventKind::doubleClick) ||
        e.row != lineRow(line)) {
        return 0;
    }
    for (uint8_t i = 0; i < line.count; ++i) {
        const int16_t from = labelColumn(line, i);
        // The end is exclusive, so the two spaces between labels belong to neither and a click
        // there gives 0.
        if (e.column >= from && e.column < from + lengthOf(line.keys[i].label)) {
            return line.keys[i].key;
        }
    }
    return 0;
}

InputSource statusLineInput(StatusInput& state) {
    return {readThrough, &state};
}

}  // namespace pcscreen
