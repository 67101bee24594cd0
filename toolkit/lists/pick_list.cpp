#include "include/pcscreen/lists.h"

#include "core/boxes/box_settings.h"
#include "include/pcscreen/pcscreen.h"
#include "toolkit/regions/screen_cells.h"

namespace pcscreen {

namespace {

constexpr uint16_t lineSize = 256;

// The rows of items the box shows now, and the first of them.
struct ItemRows {
    int16_t first;
    int16_t count;
    int16_t left;
    int16_t width;
};

ItemRows itemRows(const PickList& list) {
    const ScreenRect r = toolkit::cutToScreen(list.top, list.left, list.bottom, list.right);
    const int16_t heading = list.heading != nullptr ? 1 : 0;
    const int16_t first = static_cast<int16_t>(r.top + 1 + heading);
    const int16_t count = static_cast<int16_t>(r.bottom - first);
    const int16_t width = static_cast<int16_t>(r.right - r.left - 1);
    const int16_t none = 0;
    return {first, count > 0 ? count : none, static_cast<int16_t>(r.left + 1),
            width > 0 ? width : none};
}

uint16_t lastItem(const PickList& list) {
    return list.count == 0 ? 0 : static_cast<uint16_t>(list.count - 1);
}

void keepInView(PickList& list) {
    const uint16_t rows = static_cast<uint16_t>(itemRows(list).count);
    if (list.highlight > lastItem(list)) {
        list.highlight = lastItem(list);
    }
    if (rows == 0) {
        list.topItem = list.highlight;
        return;
    }
    if (list.highlight < list.topItem) {
        list.topItem = list.highlight;
    }
    if (list.highlight - list.topItem >= rows) {
        list.topItem = static_cast<uint16_t>(list.highlight - rows + 1);
    }
    // No rows left empty below the last item while there are items above.
    if (list.count >= rows && list.topItem > list.count - rows) {
        list.topItem = static_cast<uint16_t>(list.count - rows);
    }
}

uint8_t lowerCase(uint8_t c) {
    return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c;
}

// The next item after the bar whose text starts with the character, round to the bar again.
bool findFirstLetter(PickList& list, uint8_t character) {
    char text[lineSize];
    for (uint32_t step = 1; step <= list.count; ++step) {
        const auto index = static_cast<uint16_t>((list.highlight + step) % list.count);
        text[0] = 0;
        list.item(list.context, index, text, lineSize);
        if (lowerCase(static_cast<uint8_t>(text[0])) == lowerCase(character)) {
            list.highlight = index;
            return true;
        }
    }
    return false;
}

uint16_t movedBy(uint16_t from, int32_t by, uint16_t last) {
    const int32_t to = static_cast<int32_t>(from) + by;
    return static_cast<uint16_t>(to < 0 ? 0 : to > last ? last : to);
}

bool inBox(const PickList& list, const MouseEvent& e) {
    const ScreenRect r = toolkit::cutToScreen(list.top, list.left, list.bottom, list.right);
    return e.row >= r.top && e.row <= r.bottom && e.column >= r.left && e.column <= r.right;
}

StepResult mouse(PickList& list, const MouseEvent& e) {
    if (e.kind == MouseEventKind::wheel) {
        // One item a notch, as Up and Down: the bar never jumps past an item the user aimed at.
        if (!inBox(list, e)) {
            return {StepOutcome::ignored, 0};
        }
        list.highlight = movedBy(list.highlight, e.notches, lastItem(list));
        keepInView(list);
        return {StepOutcome::taken, 0};
    }
    if (e.kind != MouseEventKind::click && e.kind != MouseEventKind::doubleClick) {
        return {StepOutcome::ignored, 0};
    }
    if (!inBox(list, e)) {
        return {StepOutcome::finished, 0};
    }
    const ItemRows rows = itemRows(list);
    const int32_t index = list.topItem + (e.row - rows.first);
    if (e.row < rows.first || e.row >= rows.first + rows.count || e.column < rows.left ||
        e.column >= rows.left + rows.width || index >= list.count) {
        return {StepOutcome::ignored, 0};
    }
    list.highlight = static_cast<uint16_t>(index);
    return {StepOutcome::finished, key::enter};
}

}  // namespace

int16_t beginList(PickList& list, uint32_t count) {
    const bool fits = count <= maxListItems;
    list.count = fits ? static_cast<uint16_t>(count) : 0;
    list.topItem = 0;
    list.highlight = 0;
    return fits ? 1 : 0;
}

void drawList(PickList& list) {
    keepInView(list);
    const MousePointerHidden hidden;
    const BoxSettings before = boxSettings;
    setBoxTitle(list.title != nullptr ? list.title : "", 1, list.attribute);
    drawBox(list.top, list.left, list.bottom, list.right, nullptr, list.attribute);
    boxSettings = before;
    const ItemRows rows = itemRows(list);
    if (rows.width == 0) {
        return;
    }
    if (list.heading != nullptr) {
        writeField(static_cast<int16_t>(rows.first - 1), rows.left, list.heading, list.attribute,
                   rows.width, 0, 1);
    }
    char text[lineSize];
    for (int16_t i = 0; i < rows.count; ++i) {
        const uint32_t index = static_cast<uint32_t>(list.topItem) + static_cast<uint32_t>(i);
        text[0] = 0;
        if (index < list.count && list.item != nullptr) {
            list.item(list.context, static_cast<uint16_t>(index), text, lineSize);
        }
        const int16_t attribute =
            index == list.highlight && index < list.count ? list.barAttribute : list.attribute;
        writeField(static_cast<int16_t>(rows.first + i), rows.left, text, attribute, rows.width, 0,
                   1);
    }
}

StepResult stepList(PickList& list, const ToolInput& input) {
    if (input.key == 0) {
        return mouse(list, input.mouse);
    }
    const int32_t page = itemRows(list).count > 0 ? itemRows(list).count : 1;
    const uint16_t last = lastItem(list);
    switch (input.key) {
    case key::esc:
        return {StepOutcome::finished, input.key};
    case key::enter:
        return {list.count == 0 ? StepOutcome::ignored : StepOutcome::finished, input.key};
    case key::up:
        list.highlight = movedBy(list.highlight, -1, last);
        break;
    case key::down:
        list.highlight = movedBy(list.highlight, 1, last);
        break;
    case key::pageUp:
        list.highlight = movedBy(list.highlight, -page, last);
        list.topItem = movedBy(list.topItem, -page, last);
        break;
    case key::pageDown:
        list.highlight = movedBy(list.highlight, page, last);
        list.topItem = movedBy(list.topItem, page, last);
        break;
    case key::home:
        list.highlight = 0;
        break;
    case key::end:
        list.highlight = last;
        break;
    default:
        if (input.key > ' ' && input.key <= 255 && list.count != 0 && list.item != nullptr &&
            findFirstLetter(list, static_cast<uint8_t>(input.key))) {
            break;
        }
        return {StepOutcome::ignored, input.key};
    }
    keepInView(list);
    return {StepOutcome::taken, input.key};
}

StepResult pickFromList(PickList& list, MouseTracker& mouse) {
    ScreenGeometry geometry = screenGeometry();
    drawList(list);
    for (;;) {
        const ToolInput input = readToolInput(mouse);
        if (screenResized(geometry)) {
            drawList(list);
        }
        if (input.empty()) {
            continue;
        }
        const StepResult result = stepList(list, input);
        if (result.outcome == StepOutcome::finished) {
            return result;
        }
        if (result.outcome == StepOutcome::taken) {
            drawList(list);
        }
    }
}

}  // namespace pcscreen
