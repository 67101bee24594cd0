/*
 * Lays out, draws and steps a menu box with one row per item. layOutMenu works the box out from
 * the texts and the screen and stores it in the menu. drawMenu does this before each draw, and
 * mouse tests clicks against the stored box, so a menu must be laid out before it gets mouse
 * events. stepMenu changes only choice and does no drawing; when it finishes with enter, choice is
 * the item picked.
 */
#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/menus.h"
#include "include/pcscreen/pcscreen.h"
#include "toolkit/menus/menu_text.h"
#include "toolkit/regions/box_place.h"

namespace pcscreen {

namespace {

bool inside(const Menu& m, const MouseEvent& e) {
    return e.row >= m.boxTop && e.row <= m.boxBottom && e.column >= m.boxLeft &&
           e.column <= m.boxRight;
}

StepResult mouse(Menu& m, const MouseEvent& e) {
    if (e.kind != MouseEventKind::click && e.kind != MouseEventKind::doubleClick) {
        return {StepOutcome::ignored, 0};
    }
    if (!inside(m, e)) {
        // A click outside closes the menu with key 0 and leaves choice as it was.
        return {StepOutcome::finished, 0};
    }
    // Takes off the border and the margin: with boxTop 5 and a margin of 1, a click on row 8 is
    // item 1.
    const int16_t item = static_cast<int16_t>(e.row - m.boxTop - 1 - m.margin);
    if (item < 0 || item >= m.count || e.column <= m.boxLeft + m.margin ||
        e.column >= m.boxRight - m.margin) {
        return {StepOutcome::ignored, 0};
    }
    m.choice = static_cast<uint8_t>(item);
    // A click answers with enter, so the caller need not tell it from a choice by key.
    return {StepOutcome::finished, key::enter};
}

}  // namespace

void layOutMenu(Menu& m) {
    uint16_t widest = toolkit::itemLength(m.title);
    for (uint8_t i = 0; i < m.count; ++i) {
        const uint16_t n = toolkit::itemLength(m.items[i]);
        widest = n > widest ? n : widest;
    }
    const ScreenGeometry g = screenGeometry();
    // The 4 is the two borders and a blank on each side of the text: a widest text of 12 and a
    // margin of 1 give 18.
    auto width = static_cast<int16_t>(widest + 4 + 2 * m.margin);
    // m.width is a minimum, so a longer text still widens the box.
    width = width < m.width ? m.width : width;
    const auto height = static_cast<int16_t>(m.count + 2 + 2 * m.margin);
    m.boxTop = toolkit::placeOrCentre(m.top, height, g.rows);
    m.boxLeft = toolkit::placeOrCentre(m.left, width, g.columns);
    m.boxBottom = static_cast<int16_t>(m.boxTop + height - 1);
    m.boxRight = static_cast<int16_t>(m.boxLeft + width - 1);
}

void drawMenu(Menu& m) {
    layOutMenu(m);
    const MousePointerHidden hidden;
    drawTitledBox(m.boxTop, m.boxLeft, m.boxBottom, m.boxRight, m.title, m.attribute,
                  m.titleAttribute);
    const auto width = static_cast<int16_t>(m.boxRight - m.boxLeft - 1 - 2 * m.margin);
    const auto left = static_cast<int16_t>(m.boxLeft + 1 + m.margin);
    for (uint8_t i = 0; i < m.count; ++i) {
        const auto row = static_cast<int16_t>(m.boxTop + 1 + m.margin + i);
        const int16_t attribute = i == m.choice ? m.barAttribute : m.attribute;
        // Paints the whole row first, so the bar also covers the blanks beside the text, which
        // writeMenuText gets no room for.
        writeField(row, left, "", attribute, width, 0, 1);
        toolkit::writeMenuText(row, static_cast<int16_t>(left + 1), m.items[i],
                               static_cast<int16_t>(width - 2), attribute,
                               i == m.choice ? -1 : m.hotAttribute);
    }
}

StepResult stepMenu(Menu& m, const Event& event) {
    if (event.kind == EventKind::mouse) {
        return mouse(m, event.mouse);
    }
    // An empty menu must leave here, as count - 1 would make last 255. Of its keys only esc does
    // anything.
    if (event.kind != EventKind::key || m.count == 0) {
        return {event.kind == EventKind::key && event.key == key::esc ? StepOutcome::finished
                                                                      : StepOutcome::ignored,
                event.key};
    }
    const int16_t k = event.key;
    const auto last = static_cast<uint8_t>(m.count - 1);
    switch (k) {
    case key::esc:
    case key::enter:
        return {StepOutcome::finished, k};
    case key::up:
        // The bar goes round: with four items, up from 0 gives 3 and down from 3 gives 0.
        m.choice = m.choice == 0 ? last : static_cast<uint8_t>(m.choice - 1);
        return {StepOutcome::taken, k};
    case key::down:
        // The comparison also brings a choice beyond the last item back to 0.
        m.choice = m.choice >= last ? 0 : static_cast<uint8_t>(m.choice + 1);
        return {StepOutcome::taken, k};
    case key::home:
        m.choice = 0;
        return {StepOutcome::taken, k};
    case key::end:
        m.choice = last;
        return {StepOutcome::taken, k};
    default:
        break;
    }
    const uint8_t letter = toolkit::lowerLetter(k);
    // The first item wins when two share a hot letter, and it finishes the menu at once, without
    // enter being pressed. A letter not above a space skips the loop and matches no item.
    for (uint8_t i = 0; letter > ' ' && i < m.count; ++i) {
        if (toolkit::itemHotLetter(m.items[i]) == letter) {
            m.choice = i;
            return {StepOutcome::finished, key::enter};
        }
    }
    return {StepOutcome::ignored, k};
}

namespace {

void drawTool(void* state) {
    drawMenu(*static_cast<Menu*>(state));
}

StepResult stepTool(void* state, const Event& event) {
    return stepMenu(*static_cast<Menu*>(state), event);
}

}  // namespace

Tool menuTool(Menu& m) {
    return {&m, drawTool, stepTool};
}

StepResult chooseFromMenu(Menu& m, const InputSource& input) {
    return run(menuTool(m), input);
}

}  // namespace pcscreen
