/*
 * Shows lines fetched one at a time from a callback in a titled box, with scrolling and a search
 * that grows as the user types. viewText lays out the box, pushes a layer and runs the viewer as a
 * tool; events go through stepTextViewer, and drawTextViewer paints from the state they leave.
 * That state is topLine and leftColumn for the view, search with matchLine and matchColumn for the
 * find, and atEnd, which holds the view on the last page. A negative matchLine means no match.
 */
#include "include/pcscreen/text_viewer.h"

#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/regions.h"

namespace pcscreen {

namespace {

// Size of the buffer given to the line callback, and also the furthest leftColumn that sideways
// allows.
constexpr uint16_t lineSize = 256;

// Centres the box and sets the layer around it, one row and two columns wider on each side, which
// is why the room is the screen less 2 rows and 4 columns. On 25 by 80 with no size asked for, the
// box spans rows 1 to 23 and columns 2 to 77, and the layer the whole screen.
void layOut(TextViewer& v) {
    const ScreenGeometry g = screenGeometry();
    const auto most = [](int16_t wanted, int16_t room) {
        return wanted <= 0 || wanted > room ? room : wanted;
    };
    const int16_t rows = most(v.rows, static_cast<int16_t>(g.rows - 2));
    const int16_t columns = most(v.columns, static_cast<int16_t>(g.columns - 4));
    v.top = static_cast<int16_t>((g.rows - rows) / 2);
    v.left = static_cast<int16_t>((g.columns - columns) / 2);
    v.bottom = static_cast<int16_t>(v.top + rows - 1);
    v.right = static_cast<int16_t>(v.left + columns - 1);
    v.layer.top = static_cast<int16_t>(v.top - 1);
    v.layer.left = static_cast<int16_t>(v.left - 2);
    v.layer.bottom = static_cast<int16_t>(v.bottom + 1);
    v.layer.right = static_cast<int16_t>(v.right + 2);
}

// The rows between the borders: a box of 23 rows shows 21. At least 1, so that paging always has a
// step.
int16_t pageRows(const TextViewer& v) {
    const auto rows = static_cast<int16_t>(v.bottom - v.top - 1);
    return rows > 0 ? rows : int16_t{1};
}

// A border and a blank column on each side take 4: 76 columns leave 72. A result of 0 makes the
// drawing stop after the box.
int16_t textWidth(const TextViewer& v) {
    const auto width = static_cast<int16_t>(v.right - v.left - 3);
    return width > 0 ? width : int16_t{0};
}

// The topLine that puts the last line on the bottom row: 100 lines and 21 rows give 79. A text
// shorter than the page gives 0.
uint16_t lastTop(const TextViewer& v) {
    const int32_t last = static_cast<int32_t>(v.lineCount) - pageRows(v);
    return static_cast<uint16_t>(last > 0 ? last : 0);
}

void lineText(const TextViewer& v, uint16_t index, char* buffer) {
    // Emptied first, so a row past the last line is drawn blank.
    buffer[0] = 0;
    if (v.line != nullptr && index < v.lineCount) {
        v.line(v.context, index, buffer, lineSize);
    }
}

uint8_t lowerCase(uint8_t c) {
    return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c;
}

// The column where the text first appears in the line, in either case, or -1.
int16_t findIn(const char* line, const char* text) {
    for (int16_t at = 0; line[at] != 0; ++at) {
        int16_t n = 0;
        // text[n] is not 0 here, so the end of the line counts as a mismatch and stops the
        // comparison.
        while (text[n] != 0 && lowerCase(static_cast<uint8_t>(line[at + n])) ==
                                   lowerCase(static_cast<uint8_t>(text[n]))) {
            ++n;
        }
        if (text[n] == 0) {
            return at;
        }
    }
    return -1;
}

// The first line from the one given on, round to the first line again, that holds the text.
bool findFrom(TextViewer& v, uint32_t from, const char* text) {
    char buffer[lineSize];
    // Each line is tried once, the starting one first. from may equal lineCount, as after a match
    // on the last line, and the remainder takes it to 0. With no lines the loop is skipped, so
    // nothing divides by 0. A failed search leaves the old match as it was.
    for (uint32_t step = 0; step < v.lineCount; ++step) {
        const auto index = static_cast<uint16_t>((from + step) % v.lineCount);
        lineText(v, index, buffer);
        const int16_t column = findIn(buffer, text);
        if (column >= 0) {
            v.matchLine = index;
            v.matchColumn = static_cast<uint16_t>(column);
            return true;
        }
    }
    return false;
}

void showMatch(TextViewer& v) {
    if (v.matchLine < 0) {
        return;
    }
    if (v.matchLine < v.topLine || v.matchLine >= v.topLine + pageRows(v)) {
        v.topLine = static_cast<uint16_t>(v.matchLine);
    }
    if (v.topLine > lastTop(v)) {
        v.topLine = lastTop(v);
    }
    const int16_t width = textWidth(v);
    // Looks only at where the match starts; its end may still lie past the right edge.
    if (v.matchColumn < v.leftColumn || v.matchColumn >= v.leftColumn + width) {
        v.leftColumn = v.matchColumn;
    }
}

uint8_t searchLength(const TextViewer& v) {
    uint8_t n = 0;
    while (v.search[n] != 0) {
        ++n;
    }
    return n;
}

// Tries the longer search text in a copy and keeps it only if some line holds it, so a letter that
// finds nothing is ignored and the old text and match stay.
StepResult typed(TextViewer& v, int16_t k) {
    const uint8_t n = searchLength(v);
    // Leaves room for the new character and the terminator. A space cannot start a search.
    if (n + 1 >= viewerSearchSize || (k == ' ' && n == 0)) {
        return {StepOutcome::ignored, k};
    }
    char wanted[viewerSearchSize];
    for (uint8_t i = 0; i < n; ++i) {
        wanted[i] = v.search[i];
    }
    wanted[n] = static_cast<char>(k);
    wanted[n + 1] = 0;
    // Starts on the line of the current match, not after it, so typing on stays there while the
    // line still fits.
    const int32_t from = v.matchLine >= 0 ? v.matchLine : v.topLine;
    if (!findFrom(v, static_cast<uint32_t>(from), wanted)) {
        return {StepOutcome::ignored, k};
    }
    for (uint8_t i = 0; i <= n + 1; ++i) {
        v.search[i] = wanted[i];
    }
    showMatch(v);
    return {StepOutcome::taken, k};
}

StepResult scrollBy(TextViewer& v, int32_t lines, int16_t k) {
    const int32_t to = static_cast<int32_t>(v.topLine) + lines;
    v.topLine = static_cast<uint16_t>(to < 0 ? 0 : to > lastTop(v) ? lastTop(v) : to);
    return {StepOutcome::taken, k};
}

StepResult sideways(TextViewer& v, int32_t columns, int16_t k) {
    const int32_t to = static_cast<int32_t>(v.leftColumn) + columns;
    v.leftColumn = static_cast<uint16_t>(to < 0 ? 0 : to > lineSize ? lineSize : to);
    return {StepOutcome::taken, k};
}

StepResult keyStep(TextViewer& v, int16_t k) {
    const int16_t page = pageRows(v);
    switch (k) {
    case key::esc:
        return {StepOutcome::finished, k};
    case key::enter:
    case key::f3:
        // With nothing to search for, Enter closes the viewer and F3 is left to the caller.
        if (v.search[0] == 0) {
            return {k == key::enter ? StepOutcome::finished : StepOutcome::ignored, k};
        }
        // Goes on from the next line, so a second match on the same line is passed over. After the
        // last line it comes round, back to the same line if no other holds the text.
        findFrom(v, static_cast<uint32_t>(v.matchLine + 1), v.search);
        showMatch(v);
        return {StepOutcome::taken, k};
    case key::backspace: {
        const uint8_t n = searchLength(v);
        if (n == 0) {
            return {StepOutcome::ignored, k};
        }
        v.search[n - 1] = 0;
        if (n == 1) {
            // With the last character gone the match is forgotten, and the next search starts from
            // topLine.
            v.matchLine = -1;
        } else {
            // The line still holds the shorter text, but perhaps further left: in "can cat" going
            // from "cat" to "ca" moves the match from column 4 to 0.
            findFrom(v, static_cast<uint32_t>(v.matchLine), v.search);
        }
        return {StepOutcome::taken, k};
    }
    case key::up:
        return scrollBy(v, -1, k);
    case key::down:
        return scrollBy(v, 1, k);
    case key::pageUp:
        return scrollBy(v, -page, k);
    case key::pageDown:
        return scrollBy(v, page, k);
    case key::home:
        v.leftColumn = 0;
        // Asks for more than enough lines and lets scrollBy stop at 0; End does the same downward.
        return scrollBy(v, -static_cast<int32_t>(v.lineCount), k);
    case key::end:
        return scrollBy(v, v.lineCount, k);
    case key::left:
        return sideways(v, -8, k);
    case key::right:
        return sideways(v, 8, k);
    default:
        // Codes 32 to 255 go into the search, but only when there are lines to look through.
        return k >= ' ' && k <= 255 && v.lineCount > 0 ? typed(v, k)
                                                       : StepResult{StepOutcome::ignored, k};
    }
}

void drawLayer(void* context) {
    drawTextViewer(*static_cast<TextViewer*>(context));
}

void drawTool(void* state) {
    drawTextViewer(*static_cast<TextViewer*>(state));
}

StepResult stepTool(void* state, const Event& event) {
    return stepTextViewer(*static_cast<TextViewer*>(state), event);
}

// The wheel scrolls one line for each notch, only over the box. A click outside the box ends the
// viewer, and one inside is ignored. Key 0 in the result tells these from key presses.
StepResult mouse(TextViewer& v, const Event& event) {
    if (event.kind != EventKind::mouse) {
        return {StepOutcome::ignored, 0};
    }
    const MouseEvent& e = event.mouse;
    const bool inside =
        e.row >= v.top && e.row <= v.bottom && e.column >= v.left && e.column <= v.right;
    if (e.kind == MouseEventKind::wheel) {
        return inside ? scrollBy(v, e.notches, 0) : StepResult{StepOutcome::ignored, 0};
    }
    if ((e.kind == MouseEventKind::click || e.kind == MouseEventKind::doubleClick) && !inside) {
        return {StepOutcome::finished, 0};
    }
    return {StepOutcome::ignored, 0};
}

}  // namespace

uint16_t textViewerCells(const TextViewer& viewer) {
    // Lays out a scratch viewer, so the caller's one is untouched. The count covers the margin of
    // the layer too: a full 25 by 80 screen needs 2000 cells.
    TextViewer v;
    v.rows = viewer.rows;
    v.columns = viewer.columns;
    layOut(v);
    return regionCells(v.layer.top, v.layer.left, v.layer.bottom, v.layer.right);
}

void drawTextViewer(TextViewer& v) {
    layOut(v);
    // Brings topLine back when the text has shrunk, and moves it on when lines were added while
    // the view stood at the end.
    if (v.topLine > lastTop(v) || v.atEnd) {
        v.topLine = lastTop(v);
    }
    const MousePointerHidden hidden;
    drawTitledBox(v.top, v.left, v.bottom, v.right, v.title, v.attribute);
    const int16_t width = textWidth(v);
    if (width == 0) {
        return;
    }
    char buffer[lineSize];
    // The second test matters in a very low box, where pageRows still says 1: with two rows there
    // is no room between the borders and nothing is drawn.
    for (int16_t row = 0; row < pageRows(v) && v.top + 1 + row < v.bottom; ++row) {
        const auto index = static_cast<uint16_t>(v.topLine + row);
        lineText(v, index, buffer);
        const auto screenRow = static_cast<int16_t>(v.top + 1 + row);
        const auto column = static_cast<int16_t>(v.left + 2);
        writeField(screenRow, column, buffer, v.attribute, width,
                   static_cast<int16_t>(v.leftColumn), 1);
        // The highlight goes over the row just written, and only if the match starts in view. It
        // is cut at the right edge and takes its characters from the line, so their case stays as
        // it was.
        const int32_t shownAt = static_cast<int32_t>(v.matchColumn) - v.leftColumn;
        if (index == v.matchLine && v.search[0] != 0 && shownAt >= 0 && shownAt < width) {
            writeField(screenRow, static_cast<int16_t>(column + shownAt), buffer + v.matchColumn,
                       v.matchAttribute,
                       static_cast<int16_t>(searchLength(v) < width - shownAt ? searchLength(v)
                                                                              : width - shownAt),
                       0, 1);
        }
    }
    if (v.search[0] != 0) {
        // The 8 extra places are the 7 characters of the prompt and the closing space;
        // viewerSearchSize already counts the terminator.
        char find[viewerSearchSize + 8] = " Find: ";
        uint8_t n = 7;
        for (uint8_t i = 0; v.search[i] != 0; ++i) {
            find[n++] = v.search[i];
        }
        find[n++] = ' ';
        // Cut here because writeField does not apply its width when pad is 0.
        find[n < width ? n : width] = 0;
        writeField(v.bottom, static_cast<int16_t>(v.left + 2), find, v.attribute, width, 0, 0);
    }
}

StepResult stepTextViewer(TextViewer& v, const Event& event) {
    // Looked at before the viewer's own keys, so a letter listed here finishes and cannot be typed
    // into the search.
    for (uint8_t i = 0; event.kind == EventKind::key && i < v.finishKeyCount; ++i) {
        if (event.key == v.finishKeys[i]) {
            return {StepOutcome::finished, event.key};
        }
    }
    const StepResult result =
        event.kind == EventKind::key ? keyStep(v, event.key) : mouse(v, event);
    if (result.outcome == StepOutcome::taken) {
        // Worked out again after every step taken: scrolling up lets go of the end, and reaching
        // the last page takes hold of it.
        v.atEnd = v.topLine >= lastTop(v);
    }
    return result;
}
Tool textViewerTool(TextViewer& v) {
    // The tool holds only the address of the viewer, which must outlive it.
    return {&v, drawTool, stepTool};
}

StepResult viewText(TextViewer& v, const InputSource& input) {
    // The layer needs its rectangle before it is pushed. Its buffer comes from the caller, with
    // the size textViewerCells gives.
    layOut(v);
    v.layer.draw = drawLayer;
    v.layer.context = &v;
    v.layer.buffer = v.buffer;
    v.layer.bufferCells = v.bufferCells;
    // Nothing was pushed, so nothing is popped; the caller sees finished with key 0, the same as
    // after a click outside.
    if (pushLayer(v.layer) == 0) {
        return {StepOutcome::finished, 0};
    }
    const StepResult result = run(textViewerTool(v), input);
    popLayer(v.layer);
    return result;
}

}  // namespace pcscreen
