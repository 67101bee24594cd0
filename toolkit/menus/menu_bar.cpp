#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/menus.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/regions.h"
#include "toolkit/menus/menu_text.h"

namespace pcscreen {

namespace {

int16_t barRow(const MenuBar& bar) {
    return bar.row >= 0 ? bar.row : static_cast<int16_t>(screenGeometry().rows + bar.row);
}

// A title takes its text with a space on each side, from the second column on.
int16_t titleColumn(const MenuBar& bar, uint8_t index) {
    int16_t column = 1;
    for (uint8_t i = 0; i < index; ++i) {
        column = static_cast<int16_t>(column + toolkit::itemLength(bar.menus[i].title) + 2);
    }
    return column;
}

// The pull-down's menu below its title, moved left as far as it must to stay on the screen.
void layOutPullDown(MenuBar& bar) {
    Menu& m = bar.pullDown;
    const PullDown& p = bar.menus[bar.selected];
    m.items = p.items;
    m.count = p.count;
    m.attribute = bar.attribute;
    m.barAttribute = bar.barAttribute;
    m.hotAttribute = bar.hotAttribute;
    m.top = static_cast<int16_t>(barRow(bar) + 1);
    m.left = 0;
    layOutMenu(m);
    const auto width = static_cast<int16_t>(m.boxRight - m.boxLeft + 1);
    const int16_t room = static_cast<int16_t>(screenGeometry().columns - width);
    const int16_t wanted = static_cast<int16_t>(titleColumn(bar, bar.selected) - 1);
    m.left = wanted < room ? wanted : room < 0 ? int16_t{0} : room;
    layOutMenu(m);
    bar.layer.top = static_cast<int16_t>(m.boxTop - 1);
    bar.layer.left = static_cast<int16_t>(m.boxLeft - 2);
    bar.layer.bottom = static_cast<int16_t>(m.boxBottom + 1);
    bar.layer.right = static_cast<int16_t>(m.boxRight + 2);
}

void drawPullDown(void* context) {
    MenuBar& bar = *static_cast<MenuBar*>(context);
    layOutPullDown(bar);
    drawMenu(bar.pullDown);
}

void putAway(MenuBar& bar) {
    popLayer(bar.layer);
}

int16_t pullDown(MenuBar& bar, uint8_t index) {
    putAway(bar);
    bar.selected = index;
    bar.pullDown.choice = 0;
    bar.layer.draw = drawPullDown;
    bar.layer.context = &bar;
    bar.layer.buffer = bar.buffer;
    bar.layer.bufferCells = bar.bufferCells;
    layOutPullDown(bar);
    return pushLayer(bar.layer);
}

StepResult finish(MenuBar& bar, int16_t key) {
    putAway(bar);
    bar.active = false;
    drawMenuBar(bar);
    return {StepOutcome::finished, key};
}

// The title on the bar's row at the column, or -1.
int16_t titleAt(const MenuBar& bar, int16_t column) {
    for (uint8_t i = 0; i < bar.count; ++i) {
        const int16_t from = titleColumn(bar, i);
        if (column >= from && column < from + toolkit::itemLength(bar.menus[i].title) + 2) {
            return i;
        }
    }
    return -1;
}

StepResult mouse(MenuBar& bar, const MouseEvent& e) {
    if (e.kind != MouseEventKind::click && e.kind != MouseEventKind::doubleClick) {
        return {StepOutcome::ignored, 0};
    }
    if (e.row == barRow(bar)) {
        const int16_t title = titleAt(bar, e.column);
        if (title < 0) {
            return finish(bar, 0);
        }
        pullDown(bar, static_cast<uint8_t>(title));
        return {StepOutcome::taken, 0};
    }
    if (!bar.layer.pushed) {
        return finish(bar, 0);
    }
    Event event;
    event.kind = EventKind::mouse;
    event.mouse = e;
    const StepResult r = stepMenu(bar.pullDown, event);
    return r.outcome == StepOutcome::finished ? finish(bar, r.key) : r;
}

StepResult besideTitle(MenuBar& bar, bool right) {
    const auto last = static_cast<uint8_t>(bar.count - 1);
    const uint8_t next = right
                             ? (bar.selected >= last ? 0 : static_cast<uint8_t>(bar.selected + 1))
                             : (bar.selected == 0 ? last : static_cast<uint8_t>(bar.selected - 1));
    if (bar.layer.pushed) {
        pullDown(bar, next);
    } else {
        bar.selected = next;
    }
    return {StepOutcome::taken, right ? key::right : key::left};
}

StepResult keyStep(MenuBar& bar, int16_t k) {
    if (k == key::left || k == key::right) {
        return besideTitle(bar, k == key::right);
    }
    if (bar.layer.pushed) {
        if (k == key::esc) {
            putAway(bar);
            return {StepOutcome::taken, k};
        }
        Event event;
        event.kind = EventKind::key;
        event.key = k;
        const StepResult r = stepMenu(bar.pullDown, event);
        return r.outcome == StepOutcome::finished ? finish(bar, r.key) : r;
    }
    if (k == key::esc) {
        return finish(bar, k);
    }
    if (k == key::enter || k == key::down) {
        pullDown(bar, bar.selected);
        return {StepOutcome::taken, k};
    }
    const uint8_t letter = toolkit::lowerLetter(k);
    for (uint8_t i = 0; letter > ' ' && i < bar.count; ++i) {
        if (toolkit::itemHotLetter(bar.menus[i].title) == letter) {
            pullDown(bar, i);
            return {StepOutcome::taken, k};
        }
    }
    return {StepOutcome::ignored, k};
}

}  // namespace

uint16_t menuBarCells(const MenuBar& bar) {
    uint16_t most = 0;
    for (uint8_t i = 0; i < bar.count; ++i) {
        Menu m;
        m.items = bar.menus[i].items;
        m.count = bar.menus[i].count;
        m.top = 1;
        m.left = 2;
        layOutMenu(m);
        const uint16_t cells =
            static_cast<uint16_t>((m.boxBottom - m.boxTop + 3) * (m.boxRight - m.boxLeft + 5));
        most = cells > most ? cells : most;
    }
    return most;
}

void drawMenuBar(const MenuBar& bar) {
    const int16_t row = barRow(bar);
    const MousePointerHidden hidden;
    writeField(row, 0, "", bar.attribute, screenGeometry().columns, 0, 1);
    for (uint8_t i = 0; i < bar.count; ++i) {
        const bool selected = bar.active && i == bar.selected;
        const int16_t attribute = selected ? bar.barAttribute : bar.attribute;
        const int16_t column = titleColumn(bar, i);
        const auto width = static_cast<int16_t>(toolkit::itemLength(bar.menus[i].title) + 2);
        writeField(row, column, "", attribute, width, 0, 1);
        toolkit::writeMenuText(row, static_cast<int16_t>(column + 1), bar.menus[i].title,
                               static_cast<int16_t>(width - 1), attribute,
                               selected ? -1 : bar.hotAttribute);
    }
}

int16_t pullDownMenu(MenuBar& bar, uint8_t index) {
    bar.active = true;
    if (index >= bar.count) {
        return 0;
    }
    return pullDown(bar, index);
}

StepResult stepMenuBar(MenuBar& bar, const Event& event) {
    bar.active = true;
    if (bar.count == 0) {
        return finish(bar, event.kind == EventKind::key ? event.key : int16_t{0});
    }
    if (event.kind == EventKind::mouse) {
        return mouse(bar, event.mouse);
    }
    if (event.kind != EventKind::key) {
        return {StepOutcome::ignored, 0};
    }
    return keyStep(bar, event.key);
}

namespace {

void drawTool(void* state) {
    MenuBar& bar = *static_cast<MenuBar*>(state);
    drawMenuBar(bar);
    if (bar.layer.pushed) {
        drawMenu(bar.pullDown);
    }
}

StepResult stepTool(void* state, const Event& event) {
    return stepMenuBar(*static_cast<MenuBar*>(state), event);
}

}  // namespace

Tool menuBarTool(MenuBar& bar) {
    return {&bar, drawTool, stepTool};
}

StepResult runMenuBar(MenuBar& bar, const InputSource& input) {
    bar.active = true;
    const StepResult result = run(menuBarTool(bar), input);
    if (result.outcome == StepOutcome::stopped) {
        putAway(bar);
        bar.active = false;
    }
    return result;
}

}  // namespace pcscreen
