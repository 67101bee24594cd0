/*
 * Connects a list to the event loop, either straight on the screen or in a layer opened around it.
 * listTool pairs the list with drawChanges and step, and run gives back the final result. For a
 * layer, layOut places the box and derives the layer's bounds from it; drawLayer repeats this at
 * each draw, so the box follows the screen's size.
 */
#include "include/pcscreen/lists.h"
#include "include/pcscreen/regions.h"

namespace pcscreen {

namespace {

uint16_t screenWord() {
    const ScreenGeometry g = screenGeometry();
    // Rows go in the high byte and columns in the low: 25 by 80 gives 0x1950.
    return static_cast<uint16_t>((static_cast<uint16_t>(g.rows) << 8) |
                                 static_cast<uint8_t>(g.columns));
}

// The changes, or all of it on a screen of another size (after a resize the loop draws the layers
// again, which need not hold the list).
void drawChanges(void* state) {
    PickList& list = *static_cast<PickList*>(state);
    if (list.drawnScreen != screenWord()) {
        list.drawnScreen = screenWord();
        list.drawnBarRow = -1;
    }
    drawListChanges(list);
}

StepResult step(void* state, const Event& event) {
    return stepList(*static_cast<PickList*>(state), event);
}

int16_t shown(const PickList& list, int16_t rows) {
    // Only a list by index has a count to shrink to. An empty list still gets one row.
    if (list.walk == nullptr && list.count < rows) {
        rows = static_cast<int16_t>(list.count);
    }
    return rows < 1 ? 1 : rows;
}

// The box for today's screen, and the layer over it with the room its shadow may take.
void layOut(ListLayer& l) {
    if (l.place != nullptr) {
        l.place(l.placeContext, l.list);
    } else {
        const ScreenGeometry g = screenGeometry();
        const bool heading = l.list.heading != nullptr || l.list.rowText != nullptr;
        const auto height = static_cast<int16_t>(shown(l.list, l.rows) + 2 + (heading ? 1 : 0));
        // With 25 screen rows, ten item rows and a heading, height is 13 and the box runs from row
        // 6 to 18.
        l.list.top = static_cast<int16_t>((g.rows - height) / 2);
        l.list.left = static_cast<int16_t>((g.columns - l.width) / 2);
        l.list.bottom = static_cast<int16_t>(l.list.top + height - 1);
        l.list.right = static_cast<int16_t>(l.list.left + l.width - 1);
    }
    // One row and two columns are added on each side, as listLayerCells also counts them, so the
    // two must change together.
    l.layer.top = static_cast<int16_t>(l.list.top - 1);
    l.layer.left = static_cast<int16_t>(l.list.left - 2);
    l.layer.bottom = static_cast<int16_t>(l.list.bottom + 1);
    l.layer.right = static_cast<int16_t>(l.list.right + 2);
}

void drawLayer(void* context) {
    ListLayer& l = *static_cast<ListLayer*>(context);
    layOut(l);
    drawList(l.list);
}

}  // namespace

Tool listTool(PickList& list) {
    return {&list, drawChanges, step};
}

StepResult pickFromList(PickList& list, const InputSource& input) {
    // Forces a full first draw, whatever an earlier run left in drawnBarRow.
    list.drawnBarRow = -1;
    return run(listTool(list), input);
}

uint16_t listLayerCells(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    return regionCells(static_cast<int16_t>(top - 1), static_cast<int16_t>(left - 2),
                       static_cast<int16_t>(bottom + 1), static_cast<int16_t>(right + 2));
}

int16_t openListLayer(ListLayer& l) {
    l.layer.draw = drawLayer;
    l.layer.context = &l;
    // The bounds must be set before pushLayer gets the layer.
    layOut(l);
    return pushLayer(l.layer);
}

void closeListLayer(ListLayer& l) {
    popLayer(l.layer);
}

StepResult pickInLayer(ListLayer& l, const InputSource& input) {
    if (openListLayer(l) == 0) {
        // When the layer cannot be opened the pick ends with key 0, before the list sees any
        // input.
        return {StepOutcome::finished, 0};
    }
    const StepResult result = run(listTool(l.list), input);
    closeListLayer(l);
    return result;
}

}  // namespace pcscreen
